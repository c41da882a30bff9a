"""Opens a DXF file with ezdxf and audits it.

usage: check_dxf.py FILE [ENTITY_TYPE ...]

Exits 0 when ezdxf reads the file, its audit finds no error and fixes nothing, and model
space holds at least one entity of each ENTITY_TYPE given; prints what is wrong otherwise.
"""
import sys

import ezdxf


def main(argv):
    path, wanted = argv[1], argv[2:]
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFError) as error:
        print(f"ezdxf cannot read {path}: {error}")
        return 1
    auditor = doc.audit()
    problems = [f"error {e.code}: {e.message}" for e in auditor.errors]
    problems += [f"fixed {f.code}: {f.message}" for f in auditor.fixes]
    found = {entity.dxftype() for entity in doc.modelspace()}
    problems += [f"model space has no {kind}" for kind in wanted if kind not in found]
    for problem in problems:
        print(problem)
    print(f"{path}: {doc.dxfversion}, {len(doc.entitydb)} objects, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
