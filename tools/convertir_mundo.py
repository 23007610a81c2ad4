#!/usr/bin/python3
"""Builds data/mundo.bin, the world drawn under the map, from public data.

    /usr/bin/python3 tools/convertir_mundo.py [SALIDA]

Run by hand when the sources change; neither the build nor the tests run it.
It needs Debian's packages marble-qt-data (Natural Earth at 1:50 million in
.pn2 files), gmt-gshhg-low (GSHHG coastlines in binned netCDF files) and
python3-netcdf4 (Debian's own python3, hence /usr/bin/python3).

Two levels of detail go in the file:
  - far: Natural Earth 1:50m land, lakes (with their islands) as whole rings;
  - near: GSHHG at its intermediate resolution (about 1 km), land, lakes,
    islands in lakes and ponds, cut into cells of 5 x 5 degrees;
and, for both, the Natural Earth 1:50m land borders between countries.

The file format (all integers little-endian; coordinates in units of
1/1200 degree, 3 seconds of arc, longitude X east, latitude Y north):

  header, 32 bytes:
    "NVXMUNDO", u16 version (1), u16 units per degree (1200),
    u32 number of blocks, u64 sum of every byte after the header (see
    suma below), u32 size of the whole file, u32 zero.
  index, 28 bytes a block:
    u8 levels of detail (bit 0 far, bit 1 near), u8 kind (0 areas,
    1 borders), u16 zero, i32 west, south, east, north of the block's cell,
    u32 offset of its data from the start of the file, u32 its length.
  block data, pieces one after another up to the block's end:
    u8 level (areas: 1 land, 2 lake, 3 island in a lake, 4 pond in such an
    island; borders: 0), varint number of points (at least 3 for an area,
    2 for a border), then the points as zigzag varint pairs (X, Y): the
    first from the cell's south-west corner, each other one from the point
    before it. Every point lies inside its block's cell, edges included.

An area piece is a closed ring (the last point joins the first), filled with
the land colour for odd levels and the water colour for even ones, in level
order. Its edges are coastline except those running along its cell's edge,
which only cut the world into cells. A border piece is an open line.
"""
import struct
import sys

import netCDF4
import numpy as np

NATURAL_EARTH = "/usr/share/marble/data/naturalearth/"
GSHHG = "/usr/share/gmt-gshhg/binned_GSHHS_i.nc"
UNIDADES = 1200  # per degree
MUNDO = (-180 * UNIDADES, -90 * UNIDADES, 180 * UNIDADES, 90 * UNIDADES)


# ---------------------------------------------------------------- .pn2 files
# Natural Earth as the packages ship it: big-endian, coordinates in 1/120
# degree. A file is a version byte (2), a u32 count of polygon records and a
# byte telling whether each record carries a colour byte. A record is a flag
# byte (0 line, 1 ring, 2 outer ring, 3 inner ring of the ring before,
# 4 a group of the records that follow), a u32 feature id, the colour byte
# when present, then for a group a u8 count of its records (these without
# colour byte), else a u32 count of absolute nodes. An absolute node is
# i16 latitude, i16 longitude, u16 count of relative nodes; a relative node
# is i8 latitude, i8 longitude, both counted from its absolute node.

class Lector:
    def __init__(self, datos):
        self.datos, self.pos = datos, 0

    def leer(self, formato):
        v = struct.unpack_from(">" + formato, self.datos, self.pos)
        self.pos += struct.calcsize(">" + formato)
        return v


def nodos_pn2(r):
    (absolutos,) = r.leer("I")
    puntos = []
    for _ in range(absolutos):
        lat, lon, relativos = r.leer("hhH")
        puntos.append((lon, lat))
        for _ in range(relativos):
            dlat, dlon = r.leer("bb")
            puntos.append((lon + dlon, lat + dlat))
    return puntos


def leer_pn2(nombre):
    """Records of a .pn2 file: (flag, feature id, points in 1/120 degree)."""
    r = Lector(open(NATURAL_EARTH + nombre, "rb").read())
    version, cuenta, con_color = r.leer("BIB")
    if version != 2:
        sys.exit(f"{nombre}: version {version} desconocida")
    registros = []
    while r.pos < len(r.datos):
        marca, ident = r.leer("BI")
        if con_color:
            r.leer("B")
        if marca == 4:
            (n,) = r.leer("B")
            for _ in range(n):
                marca2, ident2 = r.leer("BI")
                registros.append((marca2, ident2, nodos_pn2(r)))
        else:
            registros.append((marca, ident, nodos_pn2(r)))
    if len(registros) != cuenta:
        sys.exit(f"{nombre}: {len(registros)} registros, la cabecera dice {cuenta}")
    return registros


def sin_repetidos(puntos, anillo):
    """The points without consecutive repeats (and, for a ring, without the
    closing point that repeats the first)."""
    fuera = []
    for p in puntos:
        if not fuera or fuera[-1] != p:
            fuera.append(p)
    if anillo:
        while len(fuera) > 1 and fuera[-1] == fuera[0]:
            fuera.pop()
    return fuera


def natural_earth():
    """Areas (level, ring) and borders (lines) at 1:50m, in our units."""
    a_unidades = UNIDADES // 120
    areas = []
    for nombre, niveles in (("ne_50m_land.pn2", {2: 1, 3: 2}),
                            ("ne_50m_lakes.pn2", {2: 2, 3: 3})):
        for marca, _, puntos in leer_pn2(nombre):
            anillo = sin_repetidos([(x * a_unidades, y * a_unidades) for x, y in puntos], True)
            if len(anillo) >= 3:
                areas.append((niveles[marca], anillo))
    fronteras = []
    for marca, _, puntos in leer_pn2("ne_50m_admin_0_boundary_lines_land.pn2"):
        linea = sin_repetidos([(x * a_unidades, y * a_unidades) for x, y in puntos], False)
        if len(linea) >= 2:
            fronteras.append(linea)
    return areas, fronteras


# ----------------------------------------------------------------- GSHHG
# The binned files of the GSHHG coastlines cut the world into square bins
# (5 degrees at the intermediate resolution), numbered by rows from the
# north and, in a row, eastwards from longitude 0. A bin lists segments:
# pieces of the shore polygons inside it, each either closed or running from
# one edge of the bin to another, with the level of its polygon (1 land,
# 2 lake, 3 island in a lake, 4 pond in such an island; 6 is the Antarctic
# grounding line, left out: the ice front, given as level 1, is drawn). A
# segment's word packs its point count (from bit 9), level (bits 6-8), exit
# and entry edges (bits 3-5 and 0-2; 4 for none). Points are u16 offsets from
# the bin's south-west corner in 1/65535 of the bin's side. The levels of the
# four corners of a bin are packed three bits each, north-west corner first,
# then north-east, south-east and south-west.

def gshhg():
    """Area rings by 5-degree cell: {(west, south) in degrees: [(level, ring)]}."""
    ds = netCDF4.Dataset(GSHHG)

    def var(nombre):
        return np.asarray(ds.variables[nombre][:]).astype(np.int64)

    lado_min = int(var("Bin_size_in_minutes")[0])
    columnas = int(var("N_bins_in_360_longitude_range")[0])
    palabra = var("Embedded_npts_levels_exit_entry_for_a_segment")
    primer_punto = var("Id_of_first_point_in_a_segment")
    rel_x = var("Relative_longitude_from_SW_corner_of_bin") & 0xFFFF
    rel_y = var("Relative_latitude_from_SW_corner_of_bin") & 0xFFFF
    primer_segmento = var("Id_of_first_segment_in_a_bin")
    segmentos = var("N_segments_in_a_bin")
    esquinas = var("Embedded_node_levels_in_a_bin")
    lado = lado_min * UNIDADES // 60  # our units
    M = 65535

    def unidad(rel):
        return (rel * lado + M // 2) // M

    def perimetro(x, y):
        # position along the cell's edge, anticlockwise from the south-west corner
        if y == 0:
            return x
        if x == lado:
            return lado + y
        if y == lado:
            return 3 * lado - x
        return 4 * lado - y

    esquinas_pos = [(0, 0), (lado, 0), (lado, lado), (0, lado)]  # SW SE NE NW
    celdas = {}
    for b in range(len(primer_segmento)):
        fila, col = divmod(b, columnas)
        oeste = col * lado_min // 60
        sur = 90 - (fila + 1) * lado_min // 60
        if oeste >= 180:
            oeste -= 360
        nivel_esquina = [(esquinas[b] >> (3 * k)) & 7 for k in (3, 2, 1, 0)]  # SW SE NE NW
        por_nivel = {}
        for s in range(primer_segmento[b], primer_segmento[b] + segmentos[b]):
            nivel = int((palabra[s] >> 6) & 7)
            if nivel == 6:
                continue
            n = int(palabra[s] >> 9)
            i = primer_punto[s]
            puntos = [(int(unidad(rel_x[k])), int(unidad(rel_y[k]))) for k in range(i, i + n)]
            por_nivel.setdefault(nivel, []).append(puntos)
        anillos = []
        for nivel in (1, 2, 3, 4):
            anillos += [(nivel, a) for a in ensamblar(por_nivel.get(nivel, []),
                                                      [l >= nivel for l in nivel_esquina],
                                                      lado, perimetro, esquinas_pos)]
        if anillos:
            celdas[(oeste, sur)] = anillos
    return celdas, lado


def ensamblar(segmentos, esquina_dentro, lado, perimetro, esquinas_pos):
    """Closed rings of the region of one level inside a cell: the closed
    segments as they are; the others joined through the stretches of the
    cell's edge that lie inside the region. Going round the edge, every end
    of a segment of the level steps in or out of the region; the corners'
    levels say which stretches are inside."""
    def en_borde(p):
        return p[0] in (0, lado) or p[1] in (0, lado)

    anillos, abiertos = [], []
    for puntos in segmentos:
        if puntos[0] == puntos[-1] and not en_borde(puntos[0]):
            anillos.append(puntos[:-1])
        else:
            abiertos.append(puntos)
    if not abiertos:
        if all(esquina_dentro):
            anillos.append(list(esquinas_pos))
        elif any(esquina_dentro):
            sys.exit("esquinas incoherentes en una celda sin segmentos abiertos")
        return anillos

    # the ends along the edge: (position, segment, 0 its start / 1 its end)
    extremos = sorted((perimetro(*p[cual]), k, 0 if cual == 0 else 1)
                      for k, p in enumerate(abiertos) for cual in (0, -1))
    n = len(extremos)
    pos_esquina = [0, lado, 2 * lado, 3 * lado]
    # dentro[i]: the stretch from end i to end i + 1 is inside the region
    dentro = None
    for c in range(4):
        if any(e[0] == pos_esquina[c] for e in extremos):
            continue
        antes = sum(1 for e in extremos if e[0] < pos_esquina[c])
        estado = [False] * n
        estado[(antes - 1) % n] = esquina_dentro[c]
        for paso in range(1, n):
            i = (antes - 1 + paso) % n
            estado[i] = not estado[(i - 1) % n]
        if dentro is None:
            dentro = estado
        elif dentro != estado:
            sys.exit("esquinas incoherentes con los segmentos")
    if dentro is None:
        sys.exit("todas las esquinas tienen un extremo")
    lugar = {(k, cual): i for i, (_, k, cual) in enumerate(extremos)}

    def esquinas_entre(i, j, adelante):
        """The corners passed going along the edge from end i to end j."""
        vuelta = 4 * lado
        p, q = extremos[i][0], extremos[j][0]
        largo = (q - p) % vuelta if adelante else (p - q) % vuelta
        pasadas = []
        for c in range(4):
            d = (pos_esquina[c] - p) % vuelta if adelante else (p - pos_esquina[c]) % vuelta
            if 0 < d < largo:
                pasadas.append((d, esquinas_pos[c]))
        return [e for _, e in sorted(pasadas)]

    usado = [False] * len(abiertos)
    for inicio in range(len(abiertos)):
        if usado[inicio]:
            continue
        anillo = []
        k, adelante = inicio, True
        while True:
            usado[k] = True
            anillo += abiertos[k] if adelante else abiertos[k][::-1]
            i = lugar[(k, 1 if adelante else 0)]
            # on along the stretch of the edge beside this end that is inside
            if dentro[i]:
                j = (i + 1) % n
                anillo += esquinas_entre(i, j, True)
            else:
                j = (i - 1) % n
                anillo += esquinas_entre(i, j, False)
            _, k, cual = extremos[j]
            adelante = cual == 0
            if k == inicio:
                if not adelante:
                    sys.exit("anillo recorrido al reves")
                break
            if usado[k]:
                sys.exit("anillo sin cerrar")
        anillos.append(anillo)
    return anillos


# ------------------------------------------------------------------ output
def zigzag(v):
    return (v << 1) ^ (v >> 63) if v >= 0 else ((-v) << 1) - 1


def varint(v, salida):
    while v >= 0x80:
        salida.append((v & 0x7F) | 0x80)
        v >>= 7
    salida.append(v)


def pieza(nivel, puntos, celda, salida):
    salida.append(nivel)
    varint(len(puntos), salida)
    x, y = celda[0], celda[1]
    for px, py in puntos:
        if not (celda[0] <= px <= celda[2] and celda[1] <= py <= celda[3]):
            sys.exit(f"punto {px},{py} fuera de su celda {celda}")
        varint(zigzag(px - x), salida)
        varint(zigzag(py - y), salida)
        x, y = px, py


def suma(datos):
    """The file's sum: little-endian 64-bit words (the last one padded with
    zeros), each mixed in by a multiplication and a shift."""
    m = 0xFFFFFFFFFFFFFFFF
    k = 0x9E3779B97F4A7C15
    h = k ^ len(datos)
    relleno = datos + bytes(-len(datos) % 8)
    for (w,) in struct.iter_unpack("<Q", relleno):
        h = ((h ^ w) * k) & m
        h ^= h >> 32
    return h


LEJOS, CERCA = 1, 2
AREAS, FRONTERAS = 0, 1


def escribir(bloques, ruta):
    """bloques: [(detail bits, kind, cell, bytes)]"""
    cabecera_largo, indice_largo = 32, 28 * len(bloques)
    indice, cuerpo = bytearray(), bytearray()
    desplazamiento = cabecera_largo + indice_largo
    for detalle, clase, celda, datos in bloques:
        indice += struct.pack("<BBHiiiiII", detalle, clase, 0, *celda,
                              desplazamiento + len(cuerpo), len(datos))
        cuerpo += datos
    resto = bytes(indice + cuerpo)
    total = cabecera_largo + len(resto)
    cabecera = struct.pack("<8sHHIQII", b"NVXMUNDO", 1, UNIDADES, len(bloques),
                           suma(resto), total, 0)
    with open(ruta, "wb") as f:
        f.write(cabecera + resto)
    return total


def main():
    salida = sys.argv[1] if len(sys.argv) > 1 else "data/mundo.bin"
    areas, fronteras = natural_earth()
    bloques = []
    datos = bytearray()
    for nivel, anillo in sorted(areas, key=lambda a: a[0]):
        pieza(nivel, anillo, MUNDO, datos)
    bloques.append((LEJOS, AREAS, MUNDO, bytes(datos)))
    datos = bytearray()
    for linea in fronteras:
        pieza(0, linea, MUNDO, datos)
    bloques.append((LEJOS | CERCA, FRONTERAS, MUNDO, bytes(datos)))
    celdas, lado = gshhg()
    puntos_cerca = 0
    for (oeste, sur), anillos in sorted(celdas.items(), key=lambda c: (-c[0][1], c[0][0])):
        x0, y0 = oeste * UNIDADES, sur * UNIDADES
        celda = (x0, y0, x0 + lado, y0 + lado)
        datos = bytearray()
        for nivel, anillo in anillos:
            anillo = sin_repetidos([(x0 + x, y0 + y) for x, y in anillo], True)
            if len(anillo) >= 3:
                pieza(nivel, anillo, celda, datos)
                puntos_cerca += len(anillo)
        if datos:
            bloques.append((CERCA, AREAS, celda, bytes(datos)))
    total = escribir(bloques, salida)
    print(f"{salida}: {total} bytes, {len(bloques)} bloques; lejos {len(areas)} areas "
          f"({sum(len(a) for _, a in areas)} puntos), {len(fronteras)} fronteras "
          f"({sum(len(f) for f in fronteras)} puntos); cerca {puntos_cerca} puntos")


if __name__ == "__main__":
    main()
