uniform sampler2D picture;

in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

void main() { fragment = texture(picture, vUv) * vColor; }
