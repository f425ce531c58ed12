// Fuzz harness over the readers of the text form of the formatter protocol, fed by the XML
// formatter. The input is
//   byte 0      flags: bit 0 exceptions on;
//   byte 1      n, the number of read operations (at most 64);
//   bytes 2..   n operation codes, then the XML document the operations read.
// Every failure the readers report is one of the program's exceptions; anything else (a crash,
// a sanitizer report, a stack exhausted by a deep document) is a fault.

#include "core/serialisation/Erreur.h"
#include "core/serialisation/FSComplet.h"
#include "core/serialisation/FormateurXml.h"
#include "core/serialisation/Module.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using namespace orv;

namespace {

enum class TypeJourXml : uint8_t { Lundi, Mardi, Mercredi };
const TTypeInfo* TypeInfoJourXml()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration("TypeJour", {"Lundi", "Mardi", "Mercredi"});
    return &ti;
}
const TTypeInfo* TypeInfoEnsembleXml()
{
    static const TTypeInfo element = TTypeInfo::Entier("TTroisADix", TOrdType::otUByte, 3, 10);
    static const TTypeInfo ti = TTypeInfo::Ensemble("TEnsemble", &element);
    return &ti;
}
struct TagEntiersXml;
struct TagChainesXml;

const char* const KBlocs[] = {"A", "B", "Proxies", "Proxy"};

void ExecuterXml(TFormateurXml& F, uint8_t AOperation)
{
    switch (AOperation % 24) {
    case 0: { bool v; F.ReadBool(v); break; }
    case 1: { QChar v; F.ReadChar(v); break; }
    case 2: { int8_t v; F.ReadShortInt(v); break; }
    case 3: { int16_t v; F.ReadSmallInt(v); break; }
    case 4: { int32_t v; F.ReadLongInt(v); break; }
    case 5: { int64_t v; F.ReadInt64(v); break; }
    case 6: { uint32_t v; F.ReadLongWord(v); break; }
    case 7: { float v; F.ReadSingle(v); break; }
    case 8: { double v; F.ReadDouble(v); break; }
    case 9: { long double v; F.ReadExtended(v); break; }
    case 10: { TDateTime v; F.ReadTDateTime(v); break; }
    case 11: { QString v; F.ReadString(v); break; }
    case 12: { TGUID v; F.ReadGUID(v); break; }
    case 13: { uint8_t v; F.ReadByte(v); break; }
    case 14: { uint16_t v; F.ReadWord(v); break; }
    case 15: { TypeJourXml j; F.PrmRead(&j, TypeInfoJourXml()); break; }
    case 16: { uint8_t e[2]; F.PrmRead(e, TypeInfoEnsembleXml()); break; }
    case 17: {
        std::vector<int32_t> v;
        F.PrmRead(&v, TypeInfoTableauDynamique<int32_t, TagEntiersXml>("TEntiers", TypeInfoInteger()));
        break;
    }
    case 18: {
        std::vector<QString> v;
        F.PrmRead(&v, TypeInfoTableauDynamique<QString, TagChainesXml>("TChaines", TypeInfoString()));
        break;
    }
    case 19: { TClasse c = nullptr; F.ReadTClass(c); break; }
    case 20:
    case 21: F.ReadStartingBlock(QString::fromLatin1(KBlocs[(AOperation / 24) % 4])); break;
    case 22: F.ReadEndingBlock(); break;
    case 23: {
        Possede<TObject> o(F.DeserialiserObjet(TFSComplet::Classe()));
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiserModule_core_serialisation();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 2)
        return 0;
    const bool exceptions = (AData[0] & 1) != 0;
    const size_t nombre = std::min<size_t>(AData[1] % 65, ATaille - 2);
    const uint8_t* operations = AData + 2;
    const auto* donnees = reinterpret_cast<const char*>(AData + 2 + nombre);
    TMemoryStream flux(QByteArray(donnees, static_cast<qsizetype>(ATaille - 2 - nombre)));
    TFormateurXml f(exceptions, &flux, false);
    for (size_t i = 0; i < nombre; ++i) {
        try {
            ExecuterXml(f, operations[i]);
        } catch (const Exception&) {
            // A reported failure: the next operation goes on from wherever the reading is.
        }
    }
    return 0;
}
