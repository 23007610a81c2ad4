#pragma once
// The flight of the worked examples: LEMD to LEBL by CJN (airway UN725) and
// MAMES on a B737-800, flight level 350. The coordinates give legs of
// 55 NM on 048, 130 NM on 073 and 80 NM on 101 degrees.
#include "core/Estado.h"
#include "tests/AeronavePrueba.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline FilaRuta Fila(std::string ident, std::string ats, std::string tipo = "FIX",
                     std::string freq = "", std::string lat = "N41* 00.00'",
                     std::string lon = "W1* 00.00'")
{
    return {ident, tipo, ident, freq, lat, lon, "LE", ats};
}

inline Estado EstadoEjemplo()
{
    Estado e;
    e.TextoVersion = "Navirox v5.01a";
    e.Airac = "0801";
    e.AiracDetalle = "ENE 2008";
    e.Aeronaves = {B737()};
    e.Salida = {"LEMD", "MADRID BARAJAS", "N40* 28.32'", "W3* 33.63'", "1998"};
    e.Destino = {"LEBL", "BARCELONA EL PRAT", "N41* 37.07'", "E1* 37.32'", "14"};
    e.Ruta = {{"CJN", "VOR", "CASTEJON", "115.60", "N41* 10.02'", "W2* 47.03'", "LE", "UN725"},
              {"MAMES", "FIX", "MAMES", "", "N41* 57.92'", "W0* 06.38'", "LE", ""}};
    return e;
}

inline Cabecera CabeceraEjemplo()
{
    Cabecera c;
    c.ApSalida = "LEMD";
    c.ApDestino = "LEBL";
    c.Nivel = "350";
    c.Carga = "30000";
    c.AltitudFix = "5000";
    c.SSR = "7000";
    c.Slot = "1030";
    c.VFR = false;
    c.Aeronave = 0;
    return c;
}

inline std::string LeerBytes(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void EscribirBytes(const std::filesystem::path& p, const std::string& texto)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << texto;
}

// The flight of the export example, with its own coordinates.
inline Estado EstadoExportacion()
{
    Estado e = EstadoEjemplo();
    e.Salida.Latitud = "N40* 28.32'";
    e.Salida.Longitud = "W3* 33.63'";
    e.Destino.Latitud = "N41* 17.85'";
    e.Destino.Longitud = "E2* 04.70'";
    e.Ruta[0][ColRuta::Latitud] = "N41* 58.53'";
    e.Ruta[0][ColRuta::Longitud] = "W1* 40.93'";
    e.Ruta[1][ColRuta::Latitud] = "N41* 46.13'";
    e.Ruta[1][ColRuta::Longitud] = "E0* 56.45'";
    return e;
}

// A folder of its own for each test that writes files: named after the test
// too, as ctest runs the tests of one program side by side.
class CarpetaTemporal {
public:
    explicit CarpetaTemporal(const std::string& nombre)
        : ruta_(std::filesystem::temp_directory_path() /
                ("navirox_plan_" + nombre + "_" + NombrePrueba()))
    {
        std::filesystem::remove_all(ruta_);
        std::filesystem::create_directories(ruta_);
    }
    ~CarpetaTemporal() { std::filesystem::remove_all(ruta_); }
    std::string operator/(const std::string& archivo) const { return (ruta_ / archivo).string(); }
    size_t Cuenta() const
    {
        size_t n = 0;
        for ([[maybe_unused]] auto& x : std::filesystem::directory_iterator(ruta_)) ++n;
        return n;
    }

private:
    static std::string NombrePrueba()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return info ? std::string(info->test_suite_name()) + "_" + info->name() : std::string();
    }
    std::filesystem::path ruta_;
};
