in vec4 vColor;
in vec3 vAdded;
#ifdef PICTURE
uniform sampler2D picture;
in vec2 vUv;
#endif
#ifndef UNLIT
in vec4 vLight;
#endif
#ifdef SHINY
in vec4 vNormal;
in vec4 vSight;
#endif
#ifdef RELIEF
uniform sampler2D slopes;
flat in vec3 vRight;
flat in vec3 vUp;
#endif
#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 vShadow;
#endif

out vec4 fragment;

#ifdef SHINY
// A lamp beyond the shelf, placed so that coins lying flat come near to catching it.
const vec3 kGlint = vec3(0.66, 0.70, -0.27);

// How bright the surroundings are in a direction: a dark floor, a bright vault, and bands of light across it.
float surroundings(vec3 direction) {
    float band = abs(fract(direction.z * 1.1 + direction.y * 0.9 + 0.2) * 2.0 - 1.0);
    return 0.42 + 0.42 * smoothstep(-0.75, 0.55, direction.y) + 0.36 * smoothstep(0.25, 0.85, band);
}

float sharpened(float cosine) {
    float power = max(cosine, 0.0);
    power *= power;
    power *= power;
    power *= power;
    power *= power;
    return power * power;
}
#endif

void main() {
    vec4 surface = vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef PICTURE
    surface *= texture(picture, vUv);
#endif

    float sunshine = 1.0;
#ifdef SHADOWED
    sunshine = texture(shadowMap, vShadow);
#endif

#if defined(UNLIT)
    vec3 lit = surface.rgb;
#elif defined(SHINY)
    vec3 facing = vNormal.xyz;
#ifdef RELIEF
    vec2 slope = texture(slopes, vUv).xy * 2.0 - 1.0;
    facing += vRight * slope.x + vUp * slope.y;
#endif
    facing = normalize(facing);
    vec3 mirrored = reflect(vSight.xyz, facing);

    vec3 diffuse = vLight.rgb + sun.rgb * (vLight.a * sunshine * max(dot(facing, toSun.xyz), 0.0));
    vec3 metallic = (0.42 + 0.62 * diffuse) * surroundings(mirrored);
    float highlight = sharpened(dot(mirrored, toSun.xyz)) + 0.55 * sharpened(dot(mirrored, kGlint));
    vec3 lit = surface.rgb * mix(diffuse, metallic, vNormal.w) +
               mix(vec3(0.8), surface.rgb * 0.5 + 0.25, vNormal.w) * (highlight * vSight.w * sunshine * surface.a);
#else
    vec3 lit = surface.rgb * (vLight.rgb + sun.rgb * (vLight.a * sunshine));
#endif

    fragment = vec4(lit + vAdded * surface.a, surface.a);
#ifdef ADDITIVE
    fragment.a = 0.0;
#endif
}
