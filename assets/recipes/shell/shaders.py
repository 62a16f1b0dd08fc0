"""The fragment shaders that turn a sprite grey and back. Colours are premultiplied by their alpha."""

from kit.outputs import Text

TEMPLATE = """\
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {{
    vec4 colour = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = {result};
}}
"""
RESULTS = {"grey-scale": "vec4(vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114))), colour.a)", "reset": "colour"}


def recipes():
    for name, result in RESULTS.items():
        yield Text(f"Images/Shaders/{name}.fsh", TEMPLATE.format(result=result))
