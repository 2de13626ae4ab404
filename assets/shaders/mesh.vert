// All light but the sun's on shiny things is worked out here, which keeps the pixels cheap.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 finish;  // Metal, gloss, glow.
layout(location = 5) in mat4 matrix;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 emission;

out vec4 vColor;  // The surface's colour, dimmed by the fog.
out vec3 vAdded;  // The fog's colour and the emission.
#ifdef PICTURE
out vec2 vUv;
#endif
#ifndef UNLIT
out vec4 vLight;  // Ambient light and lamps; how much of the sun counts.
#endif
#ifdef SHINY
out vec4 vNormal;  // With the metal.
out vec4 vSight;   // From the eye; with the gloss.
#endif
#ifdef RELIEF
flat out vec3 vRight;
flat out vec3 vUp;
#endif
#ifdef SHADOWED
out vec3 vShadow;
#endif

vec3 softLight(vec3 place, vec3 facing) {
    vec3 light = mix(ambientEquator.rgb, facing.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(facing.y));
    for (int i = 0; i < kLamps; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - place;
        float squared = dot(toLamp, toLamp) + 0.01;
        float near = max(1.0 - squared * lampPlaces[i].w, 0.0);
        // Flames are large, so their light wraps round edges.
        float turned = max(0.35 + 0.65 * dot(facing, toLamp) * inversesqrt(squared), 0.0);
        light += lampColors[i].rgb * near * near * turned;
    }
    return light;
}

void main() {
    vec4 place = matrix * vec4(position, 1.0);
    vec3 facing = normalize(mat3(matrix) * normal);
    vec3 sight = place.xyz - eye.xyz;
    gl_Position = viewProjection * place;

#ifdef UNLIT
    float haze = 0.0;
#else
    float haze = clamp((length(sight) - fogSpan.x) * fogSpan.y, 0.0, 1.0) * fog.a * (1.0 - finish.z);
    vLight = mix(vec4(softLight(place.xyz, facing), 1.0), vec4(1.0, 1.0, 1.0, 0.0), finish.z);
#endif
    vColor = color * tint * vec4(vec3(1.0 - haze), 1.0);
    vAdded = fog.rgb * haze + emission.rgb;

#ifdef PICTURE
    vUv = uv;
#endif
#ifdef SHINY
    vNormal = vec4(facing, finish.x);
    vSight = vec4(normalize(sight), finish.y);
#elif !defined(UNLIT)
    vLight.a *= max(dot(facing, toSun.xyz), 0.0);
#endif
#ifdef RELIEF
    vRight = matrix[2].xyz;
    vUp = matrix[0].xyz;
#endif
#ifdef SHADOWED
    // Looking the shadow up a little off the surface keeps the surface from shading itself.
    vShadow = (toShadowMap * vec4(place.xyz + facing * 0.02, 1.0)).xyz * 0.5 + 0.5;
#endif
}
