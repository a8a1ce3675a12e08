#!/usr/bin/python3
"""Reads a spreadsheet back for a test and prints what a user's program would see, as JSON.

    read_spreadsheet.py FILE.xls    (xlrd)
    read_spreadsheet.py FILE.xlsx   (openpyxl)

Output: {"sheets": [{"name": ..., "rows": [[cell, ...], ...]}], "warnings": "...", "structure": [...]}
A cell is null (empty), a number or a text. "warnings" is what xlrd reported while reading; "structure"
lists faults of an XLS file's record layout that xlrd does not look at but Excel relies on (the sheet
list, the row-block index, the shared-string index).
"""
import io
import json
import struct
import sys


def read_xls(path):
    import xlrd
    from xlrd import compdoc

    log = io.StringIO()
    book = xlrd.open_workbook(path, logfile=log, verbosity=0, ragged_rows=True)
    sheets = []
    for sheet in book.sheets():
        rows = []
        for r in range(sheet.nrows):
            row = []
            for c in range(sheet.row_len(r)):
                cell = sheet.cell(r, c)
                if cell.ctype == xlrd.XL_CELL_EMPTY:
                    row.append(None)
                elif cell.ctype in (xlrd.XL_CELL_TEXT, xlrd.XL_CELL_NUMBER):
                    row.append(cell.value)
                else:
                    row.append({"type": cell.ctype, "value": str(cell.value)})
            rows.append(row)
        sheets.append({"name": sheet.name, "rows": rows})
    with open(path, "rb") as f:
        doc = compdoc.CompDoc(f.read(), logfile=log)
    stream = doc.get_named_stream("Workbook")
    return {"sheets": sheets, "warnings": log.getvalue(), "structure": check_structure(stream)}


def records(stream):
    pos = 0
    while pos + 4 <= len(stream):
        rid, size = struct.unpack_from("<HH", stream, pos)
        yield pos, rid, stream[pos + 4:pos + 4 + size]
        pos += 4 + size


def check_structure(stream):
    faults = []
    by_pos = {}
    for pos, rid, data in records(stream):
        by_pos[pos] = (rid, data)
        if len(data) > 8224:
            faults.append("record 0x%04X at %d is %d bytes long" % (rid, pos, len(data)))

    def rid_at(pos):
        return by_pos.get(pos, (None, None))[0]

    sst_records = []
    in_sst = False
    for pos, (rid, data) in sorted(by_pos.items()):
        in_sst = rid == 0x00FC or (in_sst and rid == 0x003C)
        if in_sst:
            sst_records.append(pos)
        if rid == 0x0085:  # BOUNDSHEET
            (sheet_pos,) = struct.unpack_from("<I", data, 0)
            if rid_at(sheet_pos) != 0x0809:
                faults.append("BOUNDSHEET at %d points to %d, not to a BOF" % (pos, sheet_pos))
        elif rid == 0x020B:  # INDEX
            first, end, def_col = struct.unpack_from("<III", data, 4)
            if rid_at(def_col) != 0x0055:
                faults.append("INDEX at %d: %d is not the DEFCOLWIDTH record" % (pos, def_col))
            for (db_pos,) in struct.iter_unpack("<I", data[16:]):
                if rid_at(db_pos) != 0x00D7:
                    faults.append("INDEX at %d: %d is not a DBCELL record" % (pos, db_pos))
                    continue
                faults.extend(check_dbcell(db_pos, by_pos[db_pos][1], by_pos))
        elif rid == 0x00FF:  # EXTSST
            for ib, cb, _ in struct.iter_unpack("<IHH", data[2:]):
                if ib - cb not in sst_records:
                    faults.append("EXTSST entry %d/%d does not point into the SST" % (ib, cb))
    return faults


def check_dbcell(pos, data, by_pos):
    faults = []
    (back,) = struct.unpack_from("<I", data, 0)
    row_pos = pos - back
    if by_pos.get(row_pos, (None,))[0] != 0x0208:
        return ["DBCELL at %d: %d is not a ROW record" % (pos, row_pos)]
    rows = []
    p = row_pos
    while by_pos.get(p, (None,))[0] == 0x0208:
        rows.append(struct.unpack_from("<H", by_pos[p][1], 0)[0])
        p += 4 + len(by_pos[p][1])
    offsets = [o for (o,) in struct.iter_unpack("<H", data[4:])]
    if len(offsets) != len(rows):
        return ["DBCELL at %d names %d rows, the block has %d" % (pos, len(offsets), len(rows))]
    cell = row_pos + 20
    for row, offset in zip(rows, offsets):
        cell += offset
        rid, cdata = by_pos.get(cell, (None, b"\0\0"))
        if rid not in (0x00FD, 0x0203, 0x027E) or struct.unpack_from("<H", cdata, 0)[0] != row:
            faults.append("DBCELL at %d: the first cell of row %d is not at %d" % (pos, row, cell))
    return faults


def read_xlsx(path):
    import openpyxl

    book = openpyxl.load_workbook(path, read_only=True, data_only=False)
    sheets = []
    for sheet in book.worksheets:
        rows = []
        for row in sheet.iter_rows(values_only=True):
            rows.append([v if v is None or isinstance(v, (int, float, str)) else {"value": str(v)} for v in row])
        sheets.append({"name": sheet.title, "rows": rows})
    return {"sheets": sheets, "warnings": "", "structure": []}


def main():
    path = sys.argv[1]
    result = read_xlsx(path) if path.lower().endswith(".xlsx") else read_xls(path)
    json.dump(result, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
