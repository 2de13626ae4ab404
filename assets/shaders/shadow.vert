layout(location = 0) in vec3 position;
layout(location = 5) in mat4 matrix;

uniform mat4 toShadowMap;

void main() { gl_Position = toShadowMap * (matrix * vec4(position, 1.0)); }
