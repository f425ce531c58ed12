// Fuzz harness over the reading of a dBase file: the input is the file. It is read as a table
// (header, field descriptors), then every record it announces and every field of each. A file
// the reader refuses must be refused with its error (EDBError), and a file it takes must hold
// every record its header announces. A crash, a sanitizer report, another exception, a loop
// that does not end, or an announced record that cannot be read is a fault.

#include "core/serialisation/Stream.h"
#include "exchange/dbase/ExceptionsDBase.h"
#include "exchange/dbase/FichierDBase.h"
#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_fichier_dbase";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QByteArray octets(reinterpret_cast<const char*>(AData), qsizetype(ATaille));
    IPtr<TFichierDBase> fichier;
    try {
        fichier = TFichierDBase::CreateFromStream(QStringLiteral("fuzz.dbf"), FairePossede<TMemoryStream>(octets));
    } catch (const EDBError&) {
        return 0;
    }
    for (int32_t i = 0; i < fichier->NombreArticles(); ++i) {
        if (!fichier->LireArticleDB(*fichier->GetStream()))
            std::abort(); // a record the header announces and the size was checked to hold
        for (int32_t c = 0; c < fichier->NombreChamps(); ++c) {
            TInfoChampDBase* champ = fichier->Champ(c);
            (void)champ->LireValeur(true);
            (void)champ->LireValeur(false);
            if (fichier->GetChampDuNom(champ->NomChamp(), false) == nullptr)
                std::abort(); // a field its own name does not find
        }
    }
    return 0;
}
