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
float brightness(vec2 at) { return dot(texture(picture, at).rgb, vec3(0.299, 0.587, 0.114)); }
#endif

void main() {
#ifdef SMOOTH
    // Four taps between the diagonal neighbours tell which way an edge runs; two more along it blend its steps away.
    // Where the picture is flat the two fall on the pixel itself.
    float nw = brightness(vUv + texel * vec2(-0.5, 0.5));
    float ne = brightness(vUv + texel * vec2(0.5, 0.5));
    float sw = brightness(vUv + texel * vec2(-0.5, -0.5));
    float se = brightness(vUv + texel * vec2(0.5, -0.5));
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float least = max((nw + ne + sw + se) * 0.03, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + least), -3.0, 3.0) * texel;
    vec3 color = 0.5 * (texture(picture, vUv - along * 0.17).rgb + texture(picture, vUv + along * 0.17).rgb);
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
