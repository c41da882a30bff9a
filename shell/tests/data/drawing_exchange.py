"""The drawing of the exchange tests, written and compared with ezdxf.

write PATH VERSION   a drawing with the values another program sets and the host must keep:
                     page setups of the model and a paper layout, a hard-owner dictionary,
                     true colours on a layer and a line, the active viewport's snap rotation
                     and twist, a view's twist, a linear dimension with a horizontal
                     direction, an oblique angle and an attachment point; and groups the
                     host does not model: a line's transparency, the viewport's snap and
                     grid switches; and a text of characters in and beyond code page 1252.
compare FIRST SAVED  every one of those values the same in both files, the saved file's
                     $ACADVER that of the first, and the saved file's audit clean. Prints what
                     differs; exits 1 when anything does.
"""
import math
import re
import sys

import ezdxf

TEXT = "Caf\u00e9 \u2211 \u4e2d"

PAGE_SETUPS = {
    "Model": dict(page_setup_name="Model setup", plot_configuration_file="Adobe PDF",
                  paper_size="A3", left_margin=7.5, bottom_margin=20.0, right_margin=7.5,
                  top_margin=20.0, paper_width=420.0, paper_height=297.0,
                  plot_layout_flags=1024, plot_rotation=1, plot_type=1,
                  current_style_sheet="monochrome.ctb", scale_numerator=1.0,
                  scale_denominator=50.0, standard_scale_type=0, unit_factor=0.02),
    "Layout1": dict(page_setup_name="Sheet setup", plot_configuration_file="DWG To PDF.pc3",
                    paper_size="ISO_A1_(841.00_x_594.00_MM)", left_margin=5.0,
                    bottom_margin=10.0, right_margin=5.0, top_margin=10.0, paper_width=841.0,
                    paper_height=594.0, plot_layout_flags=688 | 1024, plot_rotation=0,
                    current_style_sheet="acad.ctb", standard_scale_type=16),
}


def write(path, version):
    doc = ezdxf.new(version)
    doc.header["$DIMSTYLE"] = "Standard"  # the style the drawing has
    for name, values in PAGE_SETUPS.items():
        layout = doc.layouts.get(name).dxf_layout
        for key, value in values.items():
            layout.dxf.set(key, value)
    doc.rootdict.add_new_dict("OTHERAPP_HARD", hard_owned=True)
    layer = doc.layers.add("TINTED")
    layer.dxf.true_color = ezdxf.rgb2int((10, 120, 230))
    active = doc.viewports.get("*Active")[0]
    active.dxf.snap_rotation = 30.0
    active.dxf.view_twist = 15.0
    active.dxf.snap_on = 1
    active.dxf.grid_on = 1
    doc.views.new("TWISTED", dxfattribs={"view_twist": 20.0, "height": 100.0, "width": 150.0})
    msp = doc.modelspace()
    msp.add_line((0, 0), (40, 0), dxfattribs={"layer": "TINTED",
                                              "true_color": ezdxf.rgb2int((200, 100, 50)),
                                              "transparency": 0x02000040})
    msp.add_text(TEXT, dxfattribs={"insert": (0, 20), "height": 2.5})
    dim = msp.add_linear_dim(base=(0, 10), p1=(0, 0), p2=(40, 0))
    dim.render()
    dim.dimension.dxf.horizontal_direction = 45.0
    dim.dimension.dxf.oblique_angle = 60.0
    dim.dimension.dxf.attachment_point = 7
    doc.saveas(path)


def unescaped(text):
    """The text with the \\U+XXXX escapes of code page files as their characters."""
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)


def values(doc):
    """Every value the host must keep, by a name that says where it is."""
    out = {"$ACADVER": doc.dxfversion}
    for name, setup in PAGE_SETUPS.items():
        layout = doc.layouts.get(name).dxf_layout
        for key in setup:
            out[f"{name} {key}"] = layout.dxf.get(key)
    hard = doc.rootdict.get("OTHERAPP_HARD")
    out["dictionary hard owner"] = hard.dxf.hard_owned if hard is not None else None
    out["layer true colour"] = doc.layers.get("TINTED").dxf.get("true_color")
    active = doc.viewports.get("*Active")[0]
    out["vport snap rotation"] = active.dxf.get("snap_rotation")
    out["vport view twist"] = active.dxf.get("view_twist")
    out["vport snap on"] = active.dxf.get("snap_on")
    out["vport grid on"] = active.dxf.get("grid_on")
    view = doc.views.get("TWISTED")
    out["view twist"] = view.dxf.get("view_twist") if view is not None else None
    msp = doc.modelspace()
    lines = msp.query("LINE")
    out["line true colour"] = lines[0].dxf.get("true_color") if len(lines) else None
    out["line transparency"] = lines[0].dxf.get("transparency") if len(lines) else None
    texts = msp.query("TEXT")
    out["text"] = unescaped(texts[0].dxf.get("text")) if len(texts) else None
    dims = msp.query("DIMENSION")
    dim = dims[0] if len(dims) else None
    for key in ("horizontal_direction", "oblique_angle", "attachment_point"):
        out[f"dimension {key}"] = dim.dxf.get(key) if dim is not None else None
    return out


def same(a, b):
    if isinstance(a, float) and isinstance(b, float):
        return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-9)
    return a == b


def compare(first, saved):
    want = values(ezdxf.readfile(first))
    doc = ezdxf.readfile(saved)
    got = values(doc)
    differ = [f"{key}: {want[key]!r} became {got[key]!r}" for key in want if not same(want[key], got[key])]
    auditor = doc.audit()
    differ += [f"audit: {e.message}" for e in auditor.errors]
    differ += [f"audit fixed: {f.message}" for f in auditor.fixes]
    print("\n".join(differ) if differ else f"{len(want)} values kept, audit clean")
    return 1 if differ else 0


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2], sys.argv[3])
        sys.exit(0)
    sys.exit(compare(sys.argv[2], sys.argv[3]))
