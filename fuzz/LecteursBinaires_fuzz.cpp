// Fuzz harness over the binary and size-prefixed readers. The input is
//   byte 0      flags: bit 0 size-prefixed reader, bit 1 exceptions on;
//   byte 1      n, the number of read operations (at most 64);
//   bytes 2..   n operation codes, then the stream the operations read.
// Every failure the readers report is one of the program's exceptions; anything else (a crash,
// a sanitizer report, an allocation out of proportion to the input) is a fault.

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/Module.h"
#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using namespace orv;

namespace {

enum class TypeJour : uint8_t { Lundi, Mardi, Mercredi };
const TTypeInfo* TypeInfoJour()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration("TypeJour", {"Lundi", "Mardi", "Mercredi"});
    return &ti;
}
const TTypeInfo* TypeInfoEnsemble()
{
    static const TTypeInfo element = TTypeInfo::Entier("TTroisADix", TOrdType::otUByte, 3, 10);
    static const TTypeInfo ti = TTypeInfo::Ensemble("TEnsemble", &element);
    return &ti;
}
struct TagEntiers;
struct TagChaines;
struct TagTableaux;

void Executer(TBinaryFormatter& F, uint8_t AOperation)
{
    switch (AOperation % 24) {
    case 0: { bool v; F.ReadBool(v); break; }
    case 1: { QChar v; F.ReadChar(v); break; }
    case 2: { int8_t v; F.ReadShortInt(v); break; }
    case 3: { int16_t v; F.ReadSmallInt(v); break; }
    case 4: { int32_t v; F.ReadInteger(v); break; }
    case 5: { int64_t v; F.ReadInt64(v); break; }
    case 6: { uint32_t v; F.ReadCardinal(v); break; }
    case 7: { float v; F.ReadSingle(v); break; }
    case 8: { double v; F.ReadReal(v); break; }
    case 9: { long double v; F.ReadExtended(v); break; }
    case 10: { TDateTime v; F.ReadTDateTime(v); break; }
    case 11: { QString v; F.ReadString(v); break; }
    case 12: { TGUID v; F.ReadGUID(v); break; }
    case 13: { TMemoryStream m; F.ReadStream(&m); break; }
    case 14: { TClasse c = nullptr; F.ReadTClass(c); break; }
    case 15: { TypeJour j; F.PrmRead(&j, TypeInfoJour()); break; }
    case 16: { uint8_t e[2]; F.PrmRead(e, TypeInfoEnsemble()); break; }
    case 17: {
        std::vector<int32_t> v;
        F.PrmRead(&v, TypeInfoTableauDynamique<int32_t, TagEntiers>("TEntiers", TypeInfoInteger()));
        break;
    }
    case 18: {
        std::vector<QString> v;
        F.PrmRead(&v, TypeInfoTableauDynamique<QString, TagChaines>("TChaines", TypeInfoString()));
        break;
    }
    case 19: {
        static const TTypeInfo* entiers = TypeInfoTableauDynamique<int32_t, TagEntiers>("TEntiers", TypeInfoInteger());
        std::vector<std::vector<int32_t>> v;
        F.PrmRead(&v, TypeInfoTableauDynamique<std::vector<int32_t>, TagTableaux>("TTableaux", entiers));
        break;
    }
    case 20: F.ReadStartingBlock("B"); break;
    case 21: F.ReadEndingBlock(); break;
    case 22: {
        // Objects of every readable class: results, errors, serialisable exceptions, streams.
        IPtr<IInterface> i = F.DeserialiserInterface(TFSComplet::Classe());
        break;
    }
    case 23: {
        Possede<TObject> o = F.DeserialiserObjet(TFSComplet::Classe());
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
    const uint8_t drapeaux = AData[0];
    const size_t nombre = std::min<size_t>(AData[1] % 65, ATaille - 2);
    const uint8_t* operations = AData + 2;
    const auto* donnees = reinterpret_cast<const char*>(AData + 2 + nombre);
    TMemoryStream flux(QByteArray(donnees, static_cast<qsizetype>(ATaille - 2 - nombre)));
    const bool exceptions = (drapeaux & 2) != 0;
    Possede<TBinaryFormatter> f;
    if (drapeaux & 1)
        f = FairePossede<TBinaryFormatterWithSize>(TEncodage::UTF8(), exceptions, &flux, false);
    else
        f = FairePossede<TBinaryFormatter>(TEncodage::UTF8(), exceptions, &flux, false);
    for (size_t i = 0; i < nombre; ++i) {
        try {
            Executer(*f, operations[i]);
        } catch (const Exception&) {
            // A reported failure: the next operation goes on from wherever the stream is.
        }
    }
    return 0;
}
