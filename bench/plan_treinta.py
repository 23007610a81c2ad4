#!/usr/bin/env python3
"""Writes a plan file of 30 legs from Madrid to Barcelona over the points of
a database folder: 29 beacons and fixes between the two airports, picked
along the way, the middle ones on an airway. For bench/briefing.sh.

    plan_treinta.py DATOS SALIDA.PLA
"""
import sys


def texto(v, pos, neg):
    """Display form of millionths of a degree: N40* 29.61'."""
    g = abs(int(v)) / 1e6
    grados = int(g)
    minutos = round((g - grados) * 60, 2)
    if minutos >= 60:
        grados, minutos = grados + 1, 0.0
    return "%s%d* %05.2f'" % (pos if int(v) >= 0 else neg, grados, minutos)


def main():
    datos, salida = sys.argv[1], sys.argv[2]
    puntos = []
    with open(datos + "/navaids.txt", encoding="cp1252") as f:
        for l in f:
            c = l.rstrip("\r\n").split("|")
            if len(c) >= 10:
                tipo = "VOR" if c[4] == "1" else "NDB"
                freq = "%.2f" % (int(c[2]) / 100) if tipo == "VOR" else c[2]
                puntos.append((c[0], tipo, c[1], freq, int(c[6]), int(c[7]), c[9]))
    with open(datos + "/waypoints.txt", encoding="cp1252") as f:
        for l in f:
            c = l.rstrip("\r\n").split("|")
            if len(c) >= 4:
                puntos.append((c[0], "FIX", c[0], "", int(c[1]), int(c[2]), c[3]))
    # From Madrid (W3.56) to Barcelona (E2.08) between 40 and 42 degrees
    # north: 29 points taken at even steps of the ones there, west to east.
    zona = sorted((p for p in puntos
                   if -3400000 <= p[5] <= 1900000 and 40000000 <= p[4] <= 42000000),
                  key=lambda p: p[5])
    filas = []
    for i in range(29):
        p = zona[i * (len(zona) - 1) // 28]
        ats = "UN725" if 8 <= i < 20 else ""
        filas.append("%s#%s#%s#%s#%s#%s#%s#%s#" % (p[0], p[1], p[2], p[3], texto(p[4], "N", "S"),
                                                    texto(p[5], "E", "W"), p[6], ats))
    lineas = ["[Navirox v5.01a]",
              "LEMD#MADRID BARAJAS#N40* 28.32'#W3* 33.76'#1998#",
              "LEBL#BARCELONA EL PRAT#N41* 17.83'#E2* 04.71'#14#",
              "350#IFR#B737-800#15000#5000#4521#1030#",
              str(len(filas) - 1)] + filas
    with open(salida, "w", encoding="cp1252", newline="") as f:
        f.write("".join(l + "\r\n" for l in lineas))
    print(len(filas) + 1, "tramos")


main()
