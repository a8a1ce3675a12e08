#!/usr/bin/python3
"""Demo and benchmark data for the Vezérlőpult database.

Prints SQL (INSERT statements only, in one transaction) to standard output.
Pipe it into the mariadb client against a database that already has db/schema.sql
and no rows of its own yet:

    /usr/bin/python3 db/demo_data.py --end-date 2025-01-31 | mariadb vezerlopult

The default is a demo of about two years ending at the end date (about 5,000
deliveries and 13,000 slaughter batches a year). "Ten busy years" for the
benchmarks (about 150,000 deliveries and 400,000 slaughter batches, the other
tables in proportion) is:

    /usr/bin/python3 db/demo_data.py --years 10 --scale 3 --end-date 2025-01-31

The same arguments give byte-identical output. Without --end-date the end date is
today. --print-users prints the demo users (user, password, level, tab-separated)
instead of SQL.
"""

import argparse
import datetime as dt
import math
import random
import sys

# ---------------------------------------------------------------------------
# Fixed data of the demo plant
# ---------------------------------------------------------------------------

# The users of the demo, one per level. Passwords are clear text: the program
# replaces each by its hash at the first login.
USERS = [
    ("Kovács Éva", "demo-0", "0"),     # plant manager, sees everything
    ("Nagy Péter", "demo-1", "1"),     # office
    ("Szabó Ákos", "demo-2", "2"),     # production office
    ("Tóth Judit", "demo-3", "3"),     # statistics and lists
    ("karbantartó", "demo-4", "4"),    # maintenance log only
    ("bélüzem", "demo-5", "5"),        # gut processing only
]

# County names exactly as the supplier maintenance form lists them, with a few
# localities each.
COUNTIES = [
    ("Bács-Kiskun", ["Kecskemét", "Kiskunhalas", "Baja", "Kalocsa"]),
    ("Baranya", ["Pécs", "Mohács", "Szigetvár", "Siklós"]),
    ("Békés", ["Békéscsaba", "Gyula", "Orosháza", "Szarvas"]),
    ("Borsod-Abaúj-Zemplén", ["Miskolc", "Mezőkövesd", "Szerencs", "Encs"]),
    ("Budapest", ["Budapest"]),
    ("Csongrád-Csanád", ["Szeged", "Hódmezővásárhely", "Szentes", "Makó"]),
    ("Fejér", ["Székesfehérvár", "Mór", "Sárbogárd", "Enying"]),
    ("Győr-Moson-Sopron", ["Győr", "Sopron", "Mosonmagyaróvár", "Csorna"]),
    ("Hajdú-Bihar", ["Debrecen", "Hajdúböszörmény", "Berettyóújfalu", "Püspökladány"]),
    ("Heves", ["Eger", "Gyöngyös", "Hatvan", "Heves"]),
    ("Jász-Nagykun-Szolnok", ["Szolnok", "Jászberény", "Karcag", "Mezőtúr"]),
    ("Komárom-Esztergom", ["Tatabánya", "Esztergom", "Komárom", "Kisbér"]),
    ("Nógrád", ["Salgótarján", "Balassagyarmat", "Szécsény", "Rétság"]),
    ("Pest", ["Cegléd", "Nagykőrös", "Monor", "Gödöllő"]),
    ("Somogy", ["Kaposvár", "Siófok", "Marcali", "Nagyatád"]),
    ("Szabolcs-Szatmár-Bereg", ["Nyíregyháza", "Mátészalka", "Kisvárda", "Nagykálló"]),
    ("Tolna", ["Szekszárd", "Paks", "Dombóvár", "Tamási"]),
    ("Vas", ["Szombathely", "Sárvár", "Körmend", "Celldömölk"]),
    ("Veszprém", ["Veszprém", "Pápa", "Tapolca", "Ajka"]),
    ("Zala", ["Zalaegerszeg", "Nagykanizsa", "Keszthely", "Lenti"]),
]

# Foreign suppliers: country code as stored in `megye`, localities, legal form.
# The delivery-tag form treats "RO" as domestic, the others as foreign.
FOREIGN = [
    ("SK", ["Nitra", "Komárno", "Dunajská Streda", "Levice"], ["Agrofarma", "Bravčový Dvor"],
     "s.r.o."),
    ("CZ", ["Brno", "Jihlava", "Znojmo"], ["Zemědělská farma", "Vepřín"], "s.r.o."),
    ("DE", ["Passau", "Regensburg", "Landshut"], ["Schweinehof", "Agrar"], "GmbH"),
    ("PL", ["Rzeszów", "Kraków", "Tarnów"], ["Hodowla", "Ferma"], "Sp. z o.o."),
    ("RO", ["Oradea", "Satu Mare", "Arad"], ["Ferma", "Agrozootehnica"], "S.R.L."),
    ("HR", ["Osijek", "Vukovar", "Vinkovci"], ["Farma", "Svinjogojstvo"], "d.o.o."),
]
FOREIGN_FOR_TAGS = ["SK", "CZ", "DE", "PL", "HR"]

SURNAMES = ["Kovács", "Szabó", "Tóth", "Nagy", "Horváth", "Varga", "Kiss", "Molnár",
            "Németh", "Farkas", "Balogh", "Papp", "Takács", "Juhász", "Lakatos",
            "Mészáros", "Oláh", "Simon", "Rácz", "Fekete", "Szilágyi", "Török"]
GIVEN = ["János", "István", "László", "József", "Zoltán", "Sándor", "Ferenc", "Gábor",
         "Attila", "Péter", "Mária", "Erzsébet", "Katalin", "Éva", "Ilona", "Anna",
         "Zsuzsanna", "Ágnes", "Tibor", "Imre", "Béla", "Ödön"]
FARM_WORDS = ["Agrár", "Sertéstelep", "Hízó", "Mezőgazdasági", "Állattenyésztő",
              "Gazdaság", "Farm", "Agro", "Tenyésztő", "Mezőgép"]
FARM_FORMS = ["Kft.", "Zrt.", "Bt.", "Szövetkezet", "E.V."]

INTEGRATORS = ["Pannon Sertés Integrátor Kft.", "Alföldi Hízó Zrt.",
               "Dunamenti Agrár Zrt.", "Tisza-Hús Integráció Kft.",
               "Bakony-Sertés Kft."]

PLANT_HOLDING = "4410273"          # the plant's own holding code (a setting)

# Maintenance stations of the floor plan: code and name.
STATIONS = [
    ("1", "Lepucolás eszközfertőtlenítő"), ("1B", "Lepucolás kézmosó"),
    ("2", "Leszalonnázás eszközfertőtlenítő"), ("2B", "Leszalonnázás kézmosó"),
    ("3", "Húsvizsgálat eszközfertőtlenítő"), ("3B", "Húsvizsgálat kézmosó"),
    ("4", "Hasítófűrész eszközfertőtlenítő"), ("5", "Kuláré kivágás eszközfertőtlenítő"),
    ("5B", "Kuláré kivágás kézmosó"), ("6", "Belsőség darabolás eszközfertőtlenítő"),
    ("6B", "Belsőség darabolás kézmosó"), ("7", "Véreztetés eszközfertőtlenítő"),
    ("7B", "Véreztetés kézmosó"), ("8", "Achilles, fülg. szem. eszközfertőtlenítő"),
    ("8B", "Achilles, fülg. szem. kézmosó"), ("9", "Csizsmamosó"),
    ("9B", "Csizmamosó kézmosó"), ("10", "Késköszörű tiszta eszközfertőtlenítő"),
    ("10B", "Késköszörű tiszta kézmosó"), ("11", "Hasítófűrész"),
    ("55", "Ládamosó kézmosó"), ("XA", 'Testhűtő "2"'), ("XB", 'Testhűtő "1"'),
    ("XC", "Szalonnahűtő"), ("XD", "Belsőség hűtő"), ("XE", "Fej, lábvég hűtő"),
    ("XF", "Ládamosó"), ("XG", "Gyanúshús hűtő"), ("XH", "Vágócsarnok"),
    ("XI", "Forrázó"), ("XJ", "Utókoppasztó"), ("XK", "Szúró"), ("XL", "Bontó folyosó"),
    ("XM", "Árukiadó"), ("TA", "Bélfeldolgozás"), ("TB", "Udvar, Kocsik"),
    ("TC", "Egyéb->"), ("IA", "Főnök iroda"), ("IB", "Iroda"), ("IC", "Minősítő"),
    ("IX", "Orvosi"),
]
OTHER_PLACES = ["Mázsa", "Öltözők", "Konyha", "Folyosó", "Raktárak", "Élőállat lehajtó",
                "Kutricák", "Szennyvíz aknák", "Kazán", "Kompresszor", "Hűtőautók"]
FAULTS = ["Nem melegít", "Hiányzó rész", "Nem működő villásdugó", "Lefolyó törött",
          "Lefolyórács hiányzik", "Lefolyócső lyukas", "Szennyezett eszközfertőtlenítő belső",
          "Rozsdás", "Törött kijelző", "Törött csapágy", "Szakadt függöny",
          "Konnektor törött", "Kapcsoló nem működik", "Világítás nem megfelelő",
          "Vibráló neoncső", "Rozsdás plafon vagy oldalfal"]
ACTIONS = ["alkatrész rendelés", "eszköz csere / új rendelés",
           "külsős szakember bevonása", "egyéb"]
ACTION_NOTES = ["szivattyú", "termosztát", "tömítés", "csaptelep", "fűtőszál",
                "villanyszerelő", "lefolyórács", ""]
MAINTENANCE_WORKERS = ["Gábor", "Zoltán", "Péter"]

GUT_CONTENTS = ["bélháj", "bőrke", "csont", "fagyasztott máj", "forg. vékonybél", "gyomor",
                "húgyhólyag", "kuláré", "nachenden", "vékonybél", "vakbél", "vastagbél",
                "vastagbél eleje"]
GUT_CONTAINERS = ["láda", "rekesz", "hordó", "kád"]
GUT_WORKERS = ["Balogh Erika", "Farkas Ildikó", "Juhász Tamás", "Oláh Márta",
               "Rácz Dénes", "Simon Gizella"]
GUT_BUYERS = ["Brenkor s.r.o.", "Kelbo Darm GMBH", "Morvik spol s.r.o", "Tavin s.r.o",
              "Bélárú Kft."]

GATE_COMPANIES = ["Hús-Trans Kft.", "Pannon Hűtőlogisztika Kft.", "Delikát Hús Zrt.",
                  "Mecsek-Frigo Kft.", "Alföld Food Kft.", "Kisbolt Hálózat Kft."]
PACKAGING = ["Vákuumtasak 300x400", "Húsládás bélés fólia", "Kartondoboz 40x30x20",
             "PE zsák 60x90", "Címke tekercs 100x60"]
SHOPS = ["Veltamar Hús-bolt Pápa", "Hentes Sarok", "Kis Bálint húsbolt",
         "Piactéri Hentesüzlet", "Szőke Hús Kft. boltja"]
CHAT_USERS = ["iroda", "porta", "vágóhíd", "bélüzem", "főnök"]
CHAT_TEXTS = ["Megjött a szlovák kamion.", "A 3-as boxban még 20 darab van.",
              "Holnap 6-kor kezdünk.", "Kérem a mai kiírást!", "A mérleg rendben van.",
              "Hívjátok a karbantartót a forrázóhoz!", "Köszönöm!", "Rendben.",
              "Délután jön a bélvevő.", "Ma nincs bérvágás."]

HOLIDAYS = [(1, 1), (3, 15), (5, 1), (8, 20), (10, 23), (11, 1), (12, 24), (12, 25),
            (12, 26)]

LETTERS = "ABCDEFGHIJKLMNOPRSTUVZ"


# ---------------------------------------------------------------------------
# SQL output
# ---------------------------------------------------------------------------

class Sql:
    """Writes multi-row INSERT statements of about a thousand rows each."""

    CHUNK = 1000

    def __init__(self, out):
        self.out = out

    def write(self, text):
        self.out.write(text.encode("utf-8"))

    def insert(self, table, columns, rows):
        cols = ",".join("`%s`" % c for c in columns)
        head = "INSERT INTO `%s` (%s) VALUES\n" % (table, cols)
        for start in range(0, len(rows), self.CHUNK):
            chunk = rows[start:start + self.CHUNK]
            self.write(head + ",\n".join(
                "(" + ",".join(lit(v) for v in row) + ")" for row in chunk) + ";\n")


def lit(value):
    """A value as an SQL literal: int and Num unquoted, text quoted."""
    if isinstance(value, int):
        return str(value)
    if isinstance(value, Num):
        return value.text
    return "'" + value.replace("\\", "\\\\").replace("'", "''") + "'"


class Num:
    """A decimal number already written as text ("12340", "245.5")."""
    __slots__ = ("text",)

    def __init__(self, text):
        self.text = text


# ---------------------------------------------------------------------------
# Calendar helpers
# ---------------------------------------------------------------------------

def is_working_day(day):
    return day.weekday() < 5 and (day.month, day.day) not in HOLIDAYS


def next_working_day(day):
    day += dt.timedelta(days=1)
    while not is_working_day(day):
        day += dt.timedelta(days=1)
    return day


def iso(day):
    return day.strftime("%Y-%m-%d")


def short_date(day):
    """The Hungarian workstation's short date form, "2024. 03. 05."."""
    return day.strftime("%Y. %m. %d.")


def one_year_later(day):
    try:
        return day.replace(year=day.year + 1)
    except ValueError:          # 29 February
        return day.replace(year=day.year + 1, day=28)


def years_before(day, years):
    try:
        return day.replace(year=day.year - years)
    except ValueError:
        return day.replace(year=day.year - years, day=28)


def count_for(rng, mean):
    """A whole number whose average is mean (mean may be fractional)."""
    if mean < 3:
        whole = int(mean)
        return whole + (1 if rng.random() < mean - whole else 0)
    spread = int(mean * 0.3)
    return rng.randint(int(round(mean)) - spread, int(round(mean)) + spread)


# ---------------------------------------------------------------------------
# The generator
# ---------------------------------------------------------------------------

class Demo:
    def __init__(self, end, years, scale, seed, faults_per_day=None, chat_scale=1.0):
        self.end = end
        self.faults_per_day = faults_per_day
        self.chat_scale = chat_scale
        self.start = years_before(end, years) + dt.timedelta(days=1)
        self.scale = scale
        self.rng = random.Random(seed)
        self.days = []
        day = self.start
        while day <= end:
            if is_working_day(day):
                self.days.append(day)
            day += dt.timedelta(days=1)
        self.slaughter_days = []

    # -- small value makers ---------------------------------------------

    def plate(self):
        r = self.rng
        return "%s%s%s-%03d" % (r.choice(LETTERS), r.choice(LETTERS), r.choice(LETTERS),
                                r.randint(1, 999))

    def foreign_plate(self, country):
        r = self.rng
        if country == "DE":
            return "PA-%s%s %d" % (r.choice(LETTERS), r.choice(LETTERS), r.randint(10, 9999))
        if country == "PL":
            return "RZ %05d" % r.randint(1, 99999)
        return "%s%s-%03d%s%s" % (r.choice(LETTERS), r.choice(LETTERS), r.randint(1, 999),
                                  r.choice(LETTERS), r.choice(LETTERS))

    def person(self):
        return "%s %s" % (self.rng.choice(SURNAMES), self.rng.choice(GIVEN))

    # -- supplier registers ---------------------------------------------

    def registers(self):
        r = self.rng
        s = self.scale
        ber, sajat = [], []
        farms = min(100, max(10, int(round(30 * s))))
        for code in range(1, farms + 1):
            county, towns = r.choice(COUNTIES)
            town = r.choice(towns)
            name = "%s %s %s" % (r.choice(SURNAMES), r.choice(FARM_WORDS), r.choice(FARM_FORMS))
            ber.append(self.supplier(str(code), name, town, county, "farm"))
        for code in range(101, 101 + max(10, int(round(40 * s)))):
            county, towns = r.choice(COUNTIES)
            ber.append(self.supplier(str(code), self.person(), r.choice(towns), county,
                                     "household"))
        for code in range(1, max(12, int(round(50 * s))) + 1):
            county, towns = r.choice(COUNTIES)
            town = r.choice(towns)
            if r.random() < 0.3:
                name = "%s %s" % (self.person(), "E.V.")
            else:
                name = "%s %s %s" % (town, r.choice(FARM_WORDS), r.choice(FARM_FORMS))
            sajat.append(self.supplier(str(code), name, town, county, "own"))
        code = len(sajat)
        for country, towns, words, form in FOREIGN:
            for _ in range(2 if country != "RO" else 1):
                code += 1
                town = r.choice(towns)
                name = "%s %s %s" % (r.choice(words), town, form)
                sajat.append(self.supplier(str(code), name, town, country, "own"))
        self.ber, self.sajat = ber, sajat
        return ber, sajat

    def supplier(self, kod, name, town, megye, kind):
        r = self.rng
        foreign = megye in FOREIGN_FOR_TAGS
        return {
            "kod": kod, "beszallito": name, "helyseg": town, "megye": megye, "kind": kind,
            "foreign": foreign,
            "holding": ("%s%06d" % (megye, r.randint(1, 999999))) if megye in
                       [f[0] for f in FOREIGN] else "%07d" % r.randint(1000000, 9999999),
            "truck": self.foreign_plate(megye) if foreign else self.plate(),
            "trailer": self.foreign_plate(megye) if foreign else self.plate(),
            "integrator": (r.choice(INTEGRATORS) if kind == "own" and not foreign
                           and r.random() < 0.45 else "-"),
        }

    # -- deliveries and slaughter ---------------------------------------

    def deliveries(self):
        r = self.rng
        s = self.scale
        farms = [x for x in self.ber if x["kind"] == "farm"]
        households = [x for x in self.ber if x["kind"] == "household"]
        domestic_own = [x for x in self.sajat if not x["foreign"]]
        foreign_own = [x for x in self.sajat if x["foreign"]]
        serial = 0
        intra = 0
        deliveries = []
        for day in self.days:
            for _ in range(count_for(r, 20 * s)):
                roll = r.random()
                if roll < 0.20:
                    sup, contract = r.choice(households), True
                elif roll < 0.40:
                    sup, contract = r.choice(farms), True
                elif roll < 0.52:
                    sup, contract = r.choice(foreign_own), False
                else:
                    sup, contract = r.choice(domestic_own), False
                household = sup["kind"] == "household"
                foreign = sup["foreign"]
                if household:
                    db = r.randint(1, 8)
                    kg = Num("%.1f" % (round(db * r.uniform(110, 160) * 2) / 2))
                else:
                    db = r.randint(15, 210)
                    kg = Num(str(int(round(db * r.uniform(105, 125), -1))))
                if foreign:
                    intra += 1
                    ident = "INTRA.EU.%s.%d.%07d" % (sup["megye"], day.year, intra)
                    okod = sup["megye"]
                    impszall = "IMP%d/%05d" % (day.year, intra)
                    kidatum = day - dt.timedelta(days=1)
                else:
                    serial += 1
                    ident = "%s%s%07d" % (LETTERS[serial % len(LETTERS)],
                                          LETTERS[(serial // 7) % len(LETTERS)],
                                          1000000 + serial)
                    okod = "RO" if sup["megye"] == "RO" else "HU"
                    impszall = ""
                    kidatum = day if r.random() < 0.7 else day - dt.timedelta(days=1)
                pens = 1 if db <= 30 else min(8, int(math.ceil(db / 30.0)))
                pen_list = sorted(r.sample(range(1, 9), pens))
                bizt = "BEJELENTES" if r.random() < 0.97 else "MODOSITAS"
                deliveries.append({
                    "datum": day, "ora": r.randint(4, 15), "sup": sup, "db": db,
                    "contract": contract, "household": household, "foreign": foreign,
                    "ident": ident, "pens": pen_list, "kg": kg, "okod": okod,
                    "impszall": impszall, "kidatum": kidatum, "bizt": bizt,
                    "fert": "I" if (not foreign and r.random() < 0.02) else "N",
                    "nemjel": r.randint(1, 2) if r.random() < 0.01 else 0,
                    "rendszam": sup["truck"] if r.random() < 0.8 else
                    (self.foreign_plate(sup["megye"]) if foreign else self.plate()),
                    "pot": sup["trailer"],
                    "integrator": sup["integrator"],
                })
        # recording order: by day, then hour
        deliveries.sort(key=lambda d: (d["datum"], d["ora"]))
        self.delivery_list = deliveries
        return deliveries

    def batches(self):
        """Splits every delivery into slaughter batches. The latest few deliveries
        stay pending: some with nothing handed over, some handed over in part."""
        r = self.rng
        deliveries = self.delivery_list
        pending = min(len(deliveries), max(6, int(round(4 * self.scale))))
        batches = []
        for index, d in enumerate(deliveries):
            d["levagott"] = "Y"
            parts_total = d["db"]
            rank = len(deliveries) - index          # 1 = the newest delivery
            if rank <= pending:
                d["levagott"] = "N"
                if rank <= pending // 2 or d["db"] < 2:
                    continue                          # nothing handed over yet
                parts_total = r.randint(max(1, d["db"] // 3), d["db"] - 1)
            if d["household"]:
                k = 1
            else:
                k = r.choices([1, 2, 3, 4, 5], [12, 22, 30, 22, 14])[0]
            if d["levagott"] == "N":
                k = min(k, 2)
            k = min(k, parts_total)
            cuts = sorted(r.sample(range(1, parts_total), k - 1)) if k > 1 else []
            sizes = [b - a for a, b in zip([0] + cuts, cuts + [parts_total])]
            day = d["datum"]
            later = next_working_day(day)
            split_from = k
            if k >= 2 and d["levagott"] == "Y" and later <= self.end and r.random() < 0.15:
                split_from = r.randint(1, k - 1)
            for i, size in enumerate(sizes):
                if len(d["pens"]) == 1:
                    pens = str(d["pens"][0])
                else:
                    pens = " ".join(str(p) for p in sorted(
                        r.sample(d["pens"], r.randint(1, min(2, len(d["pens"]))))))
                carried = i >= split_from
                batches.append({
                    "datum": later if carried else day, "d": d, "db": size,
                    "szallas": pens, "order": (0 if carried else 1, index, i),
                })
        # serial numbers run per slaughter day, in recording order
        batches.sort(key=lambda b: (b["datum"], b["order"]))
        current, first = None, 1
        for b in batches:
            if b["datum"] != current:
                current, first = b["datum"], 1
                self.slaughter_days.append(b["datum"])
            last = first + b["db"] - 1
            b["sorszam"] = "%d - %d" % (first, last)
            first = last + 1
        self.batch_list = batches
        return batches

    # -- the output, table by table --------------------------------------

    def emit(self, sql):
        r = self.rng
        sql.write("-- Vezérlőpult demo data, %s to %s, scale %s\n"
                  % (iso(self.start), iso(self.end), fmt_scale(self.scale)))
        sql.write("SET NAMES utf8mb4;\nSET SESSION sql_mode='STRICT_TRANS_TABLES,"
                  "ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';\n"
                  "SET autocommit=0;\nSTART TRANSACTION;\n")

        sql.insert("login", ["user", "password", "level"], [list(u) for u in USERS])

        ber, sajat = self.registers()
        cols = ["kod", "beszallito", "helyseg", "megye"]
        sql.insert("bervagas", cols, [[x[c] for c in cols] for x in ber])
        sql.insert("sajatvagas", cols, [[x[c] for c in cols] for x in sajat])

        deliveries = self.deliveries()
        batches = self.batches()
        rows = []
        for d in deliveries:
            sup = d["sup"]
            rows.append([
                iso(d["datum"]), d["ora"], sup["beszallito"], sup["helyseg"], d["rendszam"],
                d["pot"], d["db"], "Bérvágás" if d["contract"] else "", sup["kod"],
                d["ident"], "".join(" %d" % p for p in d["pens"]), d["integrator"],
                d["levagott"], "K" if d["foreign"] else "B", "I" if d["household"] else "N",
                d["kg"], sup["megye"], d["fert"], PLANT_HOLDING, d["bizt"], d["okod"],
                sup["holding"], iso(d["kidatum"]), d["impszall"], d["nemjel"], d["ident"],
            ])
        sql.insert("beszallitasok", [
            "datum", "ora", "tenyeszet", "cim", "rendszam", "pot", "db", "bervagas", "kod",
            "sorsz_intra", "szallas", "integrator", "levagott", "orszag", "ht", "kg",
            "megye", "fert", "tkod", "bizt", "okod", "kitkod", "kidatum", "impszall",
            "nemjel", "intrakabo"], rows)

        rows = []
        for b in batches:
            d = b["d"]
            sup = d["sup"]
            rows.append([iso(b["datum"]), sup["kod"], d["ident"], sup["beszallito"],
                         sup["helyseg"], b["db"], iso(d["datum"]), b["szallas"],
                         b["sorszam"], "Bérvágás" if d["contract"] else ""])
        sql.insert("vagas", ["datum", "kod", "sorsz_intra", "tenyeszet", "cim", "db",
                             "bdatum", "szallas", "sorszam", "bervagas"], rows)

        self.work_lists(sql)
        self.gates(sql)
        self.gut(sql)
        self.maintenance(sql)
        self.checks(sql)
        self.messages(sql)
        sql.insert("bolt", ["boltnev"], [[x] for x in SHOPS])
        sql.write("COMMIT;\n")

    def work_lists(self, sql):
        """The day's listing and the weekend list hold the pending deliveries."""
        pending = [d for d in self.delivery_list if d["levagott"] == "N"]
        handed = {}
        for b in self.batch_list:
            if b["d"]["levagott"] == "N":
                handed[b["d"]["ident"]] = handed.get(b["d"]["ident"], 0) + b["db"]
        kiir, hetvege, first = [], [], 1
        for d in pending:
            rest = d["db"] - handed.get(d["ident"], 0)
            sup = d["sup"]
            mark = "Bérvágás" if d["contract"] else ""
            kiir.append([sup["beszallito"], sup["helyseg"], rest, mark, d["ident"],
                         sup["kod"], "%d - %d" % (first, first + rest - 1)])
            first += rest
            hetvege.append([sup["kod"], sup["beszallito"], sup["helyseg"], rest, mark])
        sql.insert("temp_kiir", ["ktenyeszto", "kcim", "kdb", "bervagas", "sorsz_intra",
                                 "kod", "sorszam"], kiir)
        sql.insert("temp_hetvege", ["hkod", "htenyeszto", "hcim", "hdb", "hbervagas"],
                   hetvege)

    def gates(self, sql):
        r = self.rng
        s = self.scale
        # dirty zone: the trucks of most deliveries are logged at the gate
        bel, kul = [], []
        for d in self.delivery_list:
            if r.random() < 0.9:
                minute = r.choice(["00", "10", "20", "30", "40", "50"])
                row = [iso(d["datum"]), d["sup"]["helyseg"], d["rendszam"],
                       "%02d:%s" % (d["ora"], minute),
                       "%02d:%s" % (d["ora"] + r.randint(1, 4), minute)]
                (kul if d["foreign"] else bel).append(row)
        cols = ["datum", "helyseg", "rendszam", "erkezes", "tavozas"]
        sql.insert("szennyesbelfold", cols, bel)
        sql.insert("szennyeskulfold", cols, kul)

        # staff entrance: outside staff and visitors
        names = sorted(set(self.person() for _ in range(max(8, int(round(15 * s))))))
        sql.insert("tszemelyeknev", ["nev"], [[n] for n in names])
        rows = []
        for day in self.days:
            for _ in range(count_for(r, 3 * s)):
                hour = r.randint(5, 14)
                rows.append([iso(day), r.choice(names),
                             "%02d:%s" % (hour, r.choice(["00", "10", "20", "30", "40", "50"])),
                             "%02d:%s" % (min(23, hour + r.randint(1, 9)),
                                          r.choice(["00", "10", "20", "30", "40", "50"]))])
        rows.sort(key=lambda x: (x[0], x[2]))
        sql.insert("tszemelyek", ["datum", "nev", "erkezes", "tavozas"], rows)

        # clean-zone gate: meat trucks
        plates = sorted(set(self.plate() for _ in range(12)))
        sql.insert("tceg", ["ceg"], [[c] for c in GATE_COMPANIES])
        sql.insert("trendszam", ["rendszam"], [[p] for p in plates])
        rows = []
        for day in self.days:
            for _ in range(count_for(r, 2 * s)):
                hour = r.randint(5, 16)
                minute = r.choice(["00", "10", "20", "30", "40", "50"])
                rows.append([iso(day), r.choice(GATE_COMPANIES), r.choice(plates),
                             "%02d:%s" % (hour, minute),
                             "%02d:%s" % (hour + r.randint(1, 3), minute)])
        rows.sort(key=lambda x: (x[0], x[3]))
        sql.insert("tisztaovezeti", ["datum", "ceg", "rendszam", "erkezes", "tavozas"], rows)

    def gut(self, sql):
        """Gut batches in every state: shipped, closed and waiting, open with its
        days, and bought-in batches that were born closed."""
        r = self.rng
        s = self.scale
        sql.insert("bdolgozo", ["nev"], [[n] for n in GUT_WORKERS])
        sql.insert("bvevo", ["vneve"], [[n] for n in GUT_BUYERS])
        slaughter = self.slaughter_days
        position = {day: i for i, day in enumerate(slaughter)}
        number = 0
        batches, items = [], []
        for day in self.days:
            if day not in position:
                continue
            # a busy department: about 15 containers a slaughter day at scale 3
            issued = count_for(r, 5.0 * s)
            if r.random() < 0.02 * max(1, s):
                issued += 1
                number += 1
                # bought in from the outside producer, registered already closed
                made = day - dt.timedelta(days=r.randint(1, 5))
                shipped = day + dt.timedelta(days=r.randint(1, 20))
                batches.append([
                    "%d/%s" % (number, iso(day)[2:4]), iso(day), r.choice(GUT_CONTENTS),
                    r.choice(GUT_CONTAINERS), iso(made), iso(one_year_later(made)),
                    r.choice(GUT_BUYERS) if shipped <= self.end else "",
                    iso(shipped) if shipped <= self.end else "", "",
                    str(r.randint(10, 80)), "Dravola s.r.o.",
                    "DRV-%d-%03d" % (day.year, r.randint(1, 999))])
                issued -= 1
            for _ in range(issued):
                number += 1
                sorszam = "%d/%s" % (number, iso(day)[2:4])
                start = position[day]
                span = r.randint(1, 4)
                filled = slaughter[start:start + span]
                closing = filled[-1] + dt.timedelta(days=r.choice([0, 0, 1]))
                workers = ", ".join(r.sample(GUT_WORKERS, r.randint(1, 3)))
                state = "open"
                # the containers started in the last days are still being filled
                filling = start >= len(slaughter) - 4 and r.random() < 0.6
                if len(filled) == span and closing <= self.end and not filling:
                    shipped = closing + dt.timedelta(days=r.randint(1, 14))
                    state = "shipped" if shipped <= self.end else "closed"
                for tday in filled:
                    items.append([sorszam, iso(tday)])
                if state == "open":
                    batches.append([sorszam, iso(day), r.choice(GUT_CONTENTS),
                                    r.choice(GUT_CONTAINERS), "", "", "", "", workers, "",
                                    "Veltamar Kft.", "V-LT1"])
                else:
                    batches.append([
                        sorszam, iso(day), r.choice(GUT_CONTENTS), r.choice(GUT_CONTAINERS),
                        iso(closing), iso(one_year_later(closing)),
                        r.choice(GUT_BUYERS) if state == "shipped" else "",
                        iso(shipped) if state == "shipped" else "", workers,
                        str(r.randint(10, 60)), "Veltamar Kft.", "V-LT1"])
        sql.insert("belsorsz", ["sorszam", "kdatum", "tartalom", "tarolo", "lezarva",
                                "fogyaszthato", "cimzett", "kidatum", "keszito", "db",
                                "gyarto", "gyartazon"], batches)
        items.sort()
        sql.insert("beltetel", ["sorszam", "tdatum"], items)
        # the issuing form offers the number after the last one issued
        sql.write("INSERT INTO `belsor` (`ID`,`sor`) VALUES (1,%d) "
                  "ON DUPLICATE KEY UPDATE `sor`=VALUES(`sor`);\n" % (number + 1))

    def maintenance(self, sql):
        r = self.rng
        s = self.scale
        rows = []
        recent = self.end - dt.timedelta(days=21)
        per_day = 0.35 * s if self.faults_per_day is None else self.faults_per_day
        for day in self.days:
            for _ in range(count_for(r, per_day)):
                kod, name = r.choice(STATIONS)
                megnev = name + r.choice(OTHER_PLACES) if name == "Egyéb->" else name
                done = day + dt.timedelta(days=r.choice([0, 1, 1, 2, 3, 5, 8, 13]))
                log = []
                for _ in range(r.choice([0, 0, 1, 1, 2, 3])):
                    when = day + dt.timedelta(days=r.randint(0, max(0, (done - day).days)))
                    if when > self.end:
                        when = self.end
                    note = r.choice(ACTION_NOTES)
                    log.append("%s -> %s" % (short_date(when),
                                            ("%s (%s) " % (r.choice(ACTIONS), note)).strip()))
                muvelet = "\r\n".join(log)
                if done > self.end or (day >= recent and r.random() < 0.5):
                    rows.append([kod, megnev, r.choice(FAULTS), iso(day), "", "", "", muvelet])
                else:
                    rows.append([kod, megnev, r.choice(FAULTS), iso(day), iso(done),
                                 r.choice(MAINTENANCE_WORKERS), str((done - day).days),
                                 muvelet])
        sql.insert("karbantartas", ["kod", "megnev", "hiba", "bdatum", "ldatum", "lezarva",
                                    "eltelt", "muvelet"], rows)

    def checks(self, sql):
        r = self.rng
        s = self.scale
        stunner, lots, rendering = [], [], []
        week = None
        lot = 0
        for day in self.days:
            if day.isocalendar()[:2] != week:       # first working day of a week
                week = day.isocalendar()[:2]
                stunner.append([iso(day), "50", str(r.randint(225, 234)),
                                "%.2f" % (1.3 + r.uniform(-0.1, 0.1) * 0.999),
                                "igen" if r.random() < 0.98 else "nem",
                                "megfelelő" if r.random() < 0.98 else "nem megfelelő"])
            if r.random() < 0.1 * s:
                lot += 1
                pieces = r.choice([500, 1000, 2000, 5000, 250])
                lots.append([iso(day), "SZ-%d/%04d" % (day.year, r.randint(1, 9999)),
                             r.choice(PACKAGING), pieces,
                             Num("%.2f" % (pieces * r.uniform(0.004, 0.2))),
                             "CS%d-%05d" % (day.year, lot)])
            if r.random() < 0.4 * s:
                kategoria = r.choice(["2", "3", "3", "3/A"])
                rendering.append([iso(day), kategoria, Num(str(r.randint(300, 9000)))])
        sql.insert("kabito", ["datum", "frekvencia", "feszultseg", "aramer", "fenyhang",
                              "kabmertek"], stunner)
        sql.insert("csomagolo", ["datum", "szamlaszam", "megnev", "mennyiseg", "kg", "kod"],
                   lots)
        sql.insert("omnir", ["datum", "kategoria", "suly"], rendering)

    def messages(self, sql):
        r = self.rng
        s = self.scale
        sql.insert("chatuser", ["user", "active"],
                   [[u, "Y" if u == "iroda" else "N"] for u in CHAT_USERS])
        rows = []
        for day in self.days:
            for _ in range(count_for(r, 0.5 * s * self.chat_scale) if r.random() < 0.6 else 0):
                sender, receiver = r.sample(CHAT_USERS, 2)
                stamp = "%s %02d:%02d:%02d" % (short_date(day), r.randint(6, 17),
                                               r.randint(0, 59), r.randint(0, 59))
                rows.append([stamp, sender, "=>", receiver,
                             ("@  " + r.choice(CHAT_TEXTS)).strip()])
        rows.sort(key=lambda x: x[0])
        sql.insert("chatdb", ["time", "sender", "delim", "receiver", "message"], rows)



def fmt_scale(scale):
    return ("%g" % scale)


def main(argv=None):
    parser = argparse.ArgumentParser(
        description="Prints deterministic demo data for the Vezérlőpult database as SQL "
                    "(INSERT statements in one transaction) on standard output. Load it "
                    "into a database that already has db/schema.sql and no rows yet.",
        epilog="Demo: %(prog)s --end-date 2025-01-31 | mariadb DB.  "
               "Ten busy years (about 150,000 deliveries and 400,000 slaughter "
               "batches): %(prog)s --years 10 --scale 3 --end-date 2025-01-31 | mariadb DB")
    parser.add_argument("--end-date", help="last day of the data, YYYY-MM-DD (default: today)")
    parser.add_argument("--years", type=int, default=2, help="years of data (default: 2)")
    parser.add_argument("--scale", type=float, default=1.0,
                        help="volume multiplier; 1 is about 5,000 deliveries a year "
                             "(default: 1)")
    parser.add_argument("--faults-per-day", type=float,
                        help="fault reports of the maintenance log a working day (default: 0.35 x scale); "
                             "120 over ten years is about 300,000 reports")
    parser.add_argument("--seed", type=int, default=1995, help="random seed (default: 1995)")
    parser.add_argument("--chat-scale", type=float, default=1.0,
                        help="messages multiplier; 400 with --years 10 is years of busy messaging, "
                             "about 400,000 messages (default: 1)")
    parser.add_argument("--print-users", action="store_true",
                        help="print the demo users as user<TAB>password<TAB>level instead of SQL")
    args = parser.parse_args(argv)

    out = sys.stdout.buffer
    if args.print_users:
        for user, password, level in USERS:
            out.write(("%s\t%s\t%s\n" % (user, password, level)).encode("utf-8"))
        return 0
    if args.end_date:
        try:
            end = dt.datetime.strptime(args.end_date, "%Y-%m-%d").date()
        except ValueError:
            parser.error("--end-date must be YYYY-MM-DD")
    else:
        end = dt.date.today()
    if args.years < 1:
        parser.error("--years must be at least 1")
    if args.scale <= 0:
        parser.error("--scale must be positive")
    if args.faults_per_day is not None and args.faults_per_day < 0:
        parser.error("--faults-per-day must not be negative")
    if args.chat_scale <= 0:
        parser.error("--chat-scale must be positive")
    Demo(end, args.years, args.scale, args.seed, args.faults_per_day, args.chat_scale).emit(Sql(out))
    out.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
