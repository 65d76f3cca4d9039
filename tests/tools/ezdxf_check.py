#!/usr/bin/python3
"""Checks that DXF files open cleanly in ezdxf and are complete and well linked.

Usage: ezdxf_check.py FILE.dxf [FILE.dxf ...]
Exit status 0 when every file is clean; otherwise 1, with one finding a line.

ezdxf repairs much while loading and stays silent about several broken links, so
besides its audit this reads the raw tags: handles, owners, reactors, group members
and application ids, and lists what ezdxf had to create because the file lacked it.
"""
import sys

import ezdxf
import ezdxf.audit

# Objects that releases after R2000 need and ezdxf creates in any R2000 file:
# root-dictionary entry name -> the types of the objects it holds.
CREATED_FOR_LATER_RELEASES = {
    "ACAD_COLOR": [],
    "ACAD_MATERIAL": ["MATERIAL", "MATERIAL", "MATERIAL"],
    "ACAD_MLEADERSTYLE": ["MLEADERSTYLE"],
    "ACAD_SCALELIST": [],
    "ACAD_TABLESTYLE": [],
    "ACAD_VISUALSTYLE": [],
}


class Record:
    """One structure of the file: what stands between two group 0 tags."""

    def __init__(self, section, kind, line):
        self.section = section
        self.kind = kind
        self.line = line
        self.handle = None
        self.handle_code = None
        self.owner = None
        self.reactors = []
        self.pointers = []  # (code, handle) of 340/350/360/361 outside application groups
        self.appids = []

    def name(self):
        return f"{self.kind} #{self.handle} (line {self.line})"


def read_tags(path):
    with open(path, "rb") as file:
        lines = file.read().split(b"\n")
    lines = [line.rstrip(b"\r") for line in lines]
    if lines and lines[-1] == b"":
        lines.pop()
    if len(lines) % 2:
        raise ValueError(f"{path}: odd number of lines, the last group code has no value")
    for index in range(0, len(lines), 2):
        try:
            code = int(lines[index])
        except ValueError:
            raise ValueError(f"{path}:{index + 1}: group code expected, found {lines[index]!r}")
        yield index + 1, code, lines[index + 1].decode("gbk", errors="surrogateescape").strip()


def read_records(path):
    records = []
    header = {}
    section = None
    record = None
    expect_section_name = False
    application_group = None
    header_variable = None
    for line, code, value in read_tags(path):
        if code == 0:
            application_group = None
            record = None
            if value == "SECTION":
                expect_section_name = True
                continue
            if value in ("ENDSEC", "EOF"):
                section = None
                continue
            record = Record(section, value, line)
            records.append(record)
            continue
        if expect_section_name and code == 2:
            section = value
            expect_section_name = False
            continue
        if section == "HEADER":
            if code == 9:
                header_variable = value
            elif header_variable is not None:
                header.setdefault(header_variable, value)
            continue
        if record is None:
            continue
        if code == 102:
            application_group = value[1:] if value.startswith("{") else None
            continue
        if record.handle is None and code in (5, 105):
            record.handle = value.upper()
            record.handle_code = code
        elif code == 330:
            if application_group == "ACAD_REACTORS":
                record.reactors.append(value.upper())
            elif application_group is None and record.owner is None:
                record.owner = value.upper()
        elif code in (340, 350, 360, 361) and application_group is None:
            record.pointers.append((code, value.upper()))
        elif code == 1001:
            record.appids.append(value)
    return header, records


def structure_findings(header, records):
    findings = []
    by_handle = {}
    for record in records:
        if record.handle is None:
            if record.kind not in ("CLASS", "ENDTAB"):
                findings.append(f"{record.name()}: no handle")
            continue
        if record.handle in by_handle:
            findings.append(f"{record.name()}: handle also used by {by_handle[record.handle].name()}")
        by_handle[record.handle] = record
        wants_105 = record.section == "TABLES" and record.kind == "DIMSTYLE"
        if wants_105 != (record.handle_code == 105):
            findings.append(f"{record.name()}: handle in group {record.handle_code}")

    seed = header.get("$HANDSEED")
    top = max((int(h, 16) for h in by_handle), default=0)
    if seed is None:
        findings.append("HEADER: no $HANDSEED")
    elif int(seed, 16) <= top:
        findings.append(f"HEADER: $HANDSEED {seed} is not above the highest handle {top:X}")

    objects = [r for r in records if r.section == "OBJECTS"]
    root = objects[0].handle if objects else None
    for record in records:
        if record.handle is None:
            continue
        ownerless = record.kind == "TABLE" or record.handle == root
        if record.owner is None or record.owner == "0":
            if not ownerless:
                findings.append(f"{record.name()}: no owner")
        elif record.owner not in by_handle:
            findings.append(f"{record.name()}: owner #{record.owner} does not exist")
        if record.section == "OBJECTS" and not ownerless and record.owner not in record.reactors:
            findings.append(f"{record.name()}: owner #{record.owner} is not among its reactors")
        for code, target in record.pointers:
            if target != "0" and target not in by_handle:
                findings.append(f"{record.name()}: group {code} points to missing #{target}")
        for reactor in record.reactors:
            if reactor not in by_handle:
                findings.append(f"{record.name()}: reactor #{reactor} does not exist")

    for group in (r for r in objects if r.kind == "GROUP"):
        for _, member in group.pointers:
            target = by_handle.get(member)
            if target is not None and group.handle not in target.reactors:
                findings.append(f"{target.name()}: member of GROUP #{group.handle} without a reactor to it")

    return findings, by_handle


def appid_findings(doc, records):
    registered = {appid.dxf.name.upper() for appid in doc.appids}
    return [
        f"{record.name()}: extended data of unregistered application {appid!r}"
        for record in records
        for appid in record.appids
        if appid.upper() not in registered
    ]


def created_findings(doc, written):
    """What ezdxf created while loading, less the objects later releases need."""
    created = {h: e for h, e in doc.entitydb.items() if h.upper() not in written}
    expected = set()
    rootdict = doc.rootdict
    for name, children in CREATED_FOR_LATER_RELEASES.items():
        entry = rootdict.get(name)
        if entry is None or entry.dxf.handle not in created:
            continue
        expected.add(entry.dxf.handle)
        kinds = list(children)
        for _, child in entry.items():
            handle = getattr(child, "dxf", None) and child.dxf.handle
            if handle in created and child.dxftype() in kinds:
                kinds.remove(child.dxftype())
                expected.add(handle)
    # ezdxf gives every INSERT a closing SEQEND, also one without attributes, and when an INSERT
    # is followed by a POLYLINE it makes more that nothing holds (it does so with its own files).
    linked = {e.seqend.dxf.handle for e in doc.entitydb.values() if getattr(e, "seqend", None) is not None}
    for insert in doc.entitydb.query("INSERT"):
        if insert.seqend is not None and insert.seqend.dxf.handle in created and not insert.attribs:
            expected.add(insert.seqend.dxf.handle)
    expected |= {h for h, e in created.items() if e.dxftype() == "SEQEND" and h not in linked}
    findings = []
    for handle, entity in created.items():
        if handle in expected:
            continue
        owner = entity.dxf.get("owner", "?")
        name = entity.dxf.get("name", "") if entity.dxf.is_supported("name") else ""
        label = f" {name!r}" if name else ""
        findings.append(f"ezdxf created {entity.dxftype()}{label} #{handle} (owner #{owner}): the file lacks it")
    return findings


def blocks_reaching_a_cycle(doc):
    """The keys of the blocks from which references lead into a cycle, found in one walk.

    ezdxf's audit finds the same blocks by recursion, searching a list of the path at every step:
    a drawing of 50,000 nested blocks overflows its stack, and would take hours if it did not."""
    key = doc.blocks.key
    below = {key(block.name): {key(insert.dxf.name) for insert in block.query("INSERT")} for block in doc.blocks}
    open_, done, reaching = set(), set(), set()
    for start in below:
        if start in done:
            continue
        open_.add(start)
        stack = [(start, iter(below[start]))]
        while stack:
            name, children = stack[-1]
            child = next(children, None)
            if child is None:
                stack.pop()
                open_.discard(name)
                done.add(name)
                if stack and name in reaching:
                    reaching.add(stack[-1][0])
            elif child in open_:
                reaching.add(name)
            elif child in done:
                if child in reaching:
                    reaching.add(name)
            elif child in below:
                open_.add(child)
                stack.append((child, iter(below[child])))
    return reaching


def check_block_reference_cycles(auditor):
    """ezdxf's check of block reference cycles, with its findings, in linear time."""
    reaching = blocks_reaching_a_cycle(auditor.doc)
    for block in auditor.doc.blocks:
        if auditor.doc.blocks.key(block.name) in reaching:
            auditor.add_error(
                code=ezdxf.audit.AuditError.INVALID_BLOCK_REFERENCE_CYCLE,
                message=f'Invalid block reference cycle detected in block "{block.name}".',
                dxf_entity=block.block_record,
            )


ezdxf.audit.Auditor.check_block_reference_cycles = check_block_reference_cycles


def audit_findings(doc):
    auditor = doc.audit()
    findings = [f"ezdxf audit error {e.code}: {e.message}" for e in auditor.errors]
    findings += [f"ezdxf audit fix {e.code}: {e.message}" for e in auditor.fixes]
    return findings


def check(path):
    try:
        header, records = read_records(path)
    except (OSError, ValueError) as error:
        return [str(error)]
    findings, by_handle = structure_findings(header, records)
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # ezdxf raises many kinds for a broken file; each is a finding
        return findings + [f"ezdxf cannot read the file: {type(error).__name__}: {error}"]
    findings += appid_findings(doc, records)
    findings += created_findings(doc, set(by_handle))
    findings += audit_findings(doc)
    return findings


def main(paths):
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    clean = True
    for path in paths:
        for finding in check(path):
            print(f"{path}: {finding}")
            clean = False
    return 0 if clean else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
