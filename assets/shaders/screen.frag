// The passes that cover the whole picture.
in vec2 vUv;
out vec4 fragment;

#ifdef SKY
uniform vec4 top;
uniform vec4 bottom;

void main() { fragment = mix(bottom, top, smoothstep(0.6, 1.0, vUv.y)); }
#endif

#ifdef PRESENT
uniform sampler2D picture;
uniform float fringe;
uniform vec2 texel;

#ifdef SMOOTH
// Unfiltered reads, as they are the cheapest.
float brightness(ivec2 pixel) { return dot(texelFetch(picture, pixel, 0).rgb, vec3(0.299, 0.587, 0.114)); }
#endif

void main() {
#ifdef SMOOTH
    // The four neighbours tell which way an edge runs; two taps along it blend its steps away. Where the picture is
    // flat both fall on the pixel itself.
    ivec2 last = textureSize(picture, 0) - 1;
    ivec2 pixel = ivec2(vUv * vec2(last + 1));
    float up = brightness(min(pixel + ivec2(0, 1), last));
    float down = brightness(max(pixel - ivec2(0, 1), ivec2(0)));
    float right = brightness(min(pixel + ivec2(1, 0), last));
    float left = brightness(max(pixel - ivec2(1, 0), ivec2(0)));
    vec2 along = vec2(down - up, right - left);
    float least = max((up + down + left + right) * 0.03, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + least), -3.0, 3.0) * texel;
    vec3 color = 0.5 * (texture(picture, vUv - along * 0.25).rgb + texture(picture, vUv + along * 0.25).rgb);
#else
    vec3 color = texture(picture, vUv).rgb;
#endif
#ifdef FRINGE
    vec2 outward = vUv - 0.5;
    vec2 drift = outward * length(outward) * fringe * 0.1;
    color.r = texture(picture, vUv - drift).r;
    color.b = texture(picture, vUv + drift).b;
#endif
    fragment = vec4(color, 1.0);
}
#endif
