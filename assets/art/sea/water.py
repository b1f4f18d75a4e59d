"""The shimmer that lies over the still backgrounds."""

VERTEX = """\
uniform mat4 u_mvp;
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_place;

void main() {
    gl_Position = u_mvp * a_position;
    v_place = a_texCoord;
}
"""

# Two crossing waves, each bent by the other; light gathers where they cancel. The colour is premultiplied.
FRAGMENT = """\
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform float time;
varying vec2 v_place;

void main() {
    vec2 p = v_place * vec2(19.0, 24.0);
    vec2 bend = sin(p.yx * 0.7 + time * vec2(0.9, -0.7));
    vec2 wave = sin(p + 1.4 * bend + time * vec2(0.5, 0.6));
    float light = max(0.0, 1.0 - abs(wave.x + wave.y));
    float alpha = light * light * light * (0.04 + 0.09 * v_place.y);
    gl_FragColor = vec4(0.8, 0.97, 1.0, 1.0) * alpha;
}
"""


def bake(art):
    art.file("image/WaterWave.vsh", VERTEX)
    art.file("image/WaterWave.fsh", FRAGMENT)
