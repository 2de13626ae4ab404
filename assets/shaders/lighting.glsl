// Put in front of both stages of the mesh shader; filled from the struct Lighting.
const int kLamps = 4;

layout(std140) uniform Lighting {
    mat4 viewProjection;
    mat4 toShadowMap;
    vec4 eye;
    vec4 toSun;
    vec4 sun;
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 fog;
    vec4 fogSpan;
    vec4 lampPlaces[kLamps];
    vec4 lampColors[kLamps];
};
