// Slow waves of sea colours inside the picture's outline.
precision mediump float;

varying vec2 v_texCoord;
varying vec4 v_colour;
uniform sampler2D u_texture;
uniform vec4 u_region;
uniform float u_time;
uniform vec2 resolution;

void main() {
    vec2 p = (v_texCoord - u_region.xy) / u_region.zw * resolution / 24.0;
    float wave = sin(p.x + u_time) + sin(p.y * 1.3 - u_time * 0.7) + sin(length(p) + u_time * 0.4);
    vec3 sea = mix(vec3(0.02, 0.25, 0.55), vec3(0.3, 0.95, 0.85), 0.5 + 0.5 * sin(wave * 1.5));
    gl_FragColor = vec4(sea, 1.0) * texture2D(u_texture, v_texCoord).a * v_colour;
}
