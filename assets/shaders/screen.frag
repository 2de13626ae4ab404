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

void main() {
    vec3 color = texture(picture, vUv).rgb;
#ifdef FRINGE
    vec2 outward = vUv - 0.5;
    vec2 drift = outward * length(outward) * fringe * 0.1;
    color.r = texture(picture, vUv - drift).r;
    color.b = texture(picture, vUv + drift).b;
#endif
    fragment = vec4(color, 1.0);
}
#endif
