// Fuzz harness over the loading of a saved import or export format. The input is
//   byte 0      bit 0: read as an import format (else an export format);
//   bytes 1..   the format file.
// The file is loaded silently as the scheduled runs load it, into the views of two small tables
// ("Matieres", "Cours") and the target or the preview. A key of the wrong kind raises the tree's
// type error, the one exception a view may give. The tree read is then saved and read again: our
// own file must load without a message and save to the same bytes. A crash, a sanitizer report,
// a message or an exception on our own file, or a tree that does not survive its round trip is
// a fault.

#include "controls/socle/MessageOzm.h"
#include "core/proprietes/Proprietes.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Export.h"
#include "exchange/moteur/Import.h"
#include "exchange/simulation/ViewImportSimulation.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/vues/ViewExportBase.h"
#include "exchange/vues/ViewExportCible.h"
#include "exchange/vues/ViewImportBase.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orv;

namespace {

class TExportFormatFuzz : public TExport
{
public:
    ORV_META_CLASSE(TExportFormatFuzz, TExport)
    void InitialiserExport(TCibleExport&) override {}
    bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override { return false; }

protected:
    void DeclarerChamps() override
    {
        AjouterChamp(Creer<test::TChampExportTexteEssai>(QStringLiteral("CODE"), QStringLiteral("Code")));
        AjouterChamp(Creer<test::TChampExportTexteEssai>(QStringLiteral("NOM"), QStringLiteral("Nom")));
    }
};

class TImportFormatFuzz : public TImport
{
public:
    ORV_META_CLASSE(TImportFormatFuzz, TImport)
    void InitialiserImport(TCorrespondanceImport&) override {}
    void ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) override {}

protected:
    void DeclarerChamps() override
    {
        AjouterChamp(Creer<test::TChampImportTexteEssai>(QStringLiteral("CODE"), true));
        AjouterChamp(Creer<test::TChampImportTexteEssai>(QStringLiteral("NOM"), false));
    }
};

const TListeViewImportExportChamps& ChampsFormatFuzz()
{
    static const TListeViewImportExportChamps champs{{QStringLiteral("CODE"), QStringLiteral("Code"), 5},
                                                     {QStringLiteral("NOM"), QStringLiteral("Nom"), 30}};
    return champs;
}

class TViewExportBaseFormatFuzz : public TViewExportBase
{
protected:
    void DeclarerTables() override
    {
        AjouterTable(QStringLiteral("Matieres"), QStringLiteral("Matières"), QStringLiteral("EXP_MATIERE"),
                     ChampsFormatFuzz(), &TExportFormatFuzz::MetaClasse());
        AjouterTable(QStringLiteral("Cours"), QStringLiteral("Cours"), QStringLiteral("EXP_COURS"), ChampsFormatFuzz(),
                     &TExportFormatFuzz::MetaClasse());
    }
};

class TViewImportBaseFormatFuzz : public TViewImportBase
{
protected:
    void DeclarerTables() override
    {
        AjouterTable(QStringLiteral("Matieres"), QStringLiteral("Matières"), QStringLiteral("IMP_MATIERE"),
                     ChampsFormatFuzz(), &TImportFormatFuzz::MetaClasse());
        AjouterTable(QStringLiteral("Cours"), QStringLiteral("Cours"), QStringLiteral("IMP_COURS"), ChampsFormatFuzz(),
                     &TImportFormatFuzz::MetaClasse());
    }
};

class TViewExportCibleFormatFuzz : public TViewExportCible
{
public:
    Possede<TCibleExport> InitCibleExport(TStream*, const TViewImportExportTable&, bool) override { return nullptr; }
};

Possede<QTemporaryDir> GDossierFormatFuzz;
int GMessagesFormatFuzz = 0;

QString EcrireFichierFormatFuzz(const QString& ANom, const QByteArray& AOctets)
{
    const QString chemin = GDossierFormatFuzz->filePath(ANom);
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(AOctets);
    return chemin;
}

QByteArray LireFichierFormatFuzz(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every table in turn, as the dialogs read a format after making a table active.
void LireDansLesVuesFormatFuzz(TImportExportSauvegardeFormat& AFormat, const QString& AChemin, bool AImport)
{
    for (int32_t table = 0; table < 2; ++table) {
        try {
            if (AImport) {
                Possede<TViewImportBaseFormatFuzz> base = Creer<TViewImportBaseFormatFuzz>();
                base->SetTableActive(table);
                TViewImportSimulation apercu(TypeSourceImport::tsiTexteAvecSeparateur);
                TCorrespondanceImport correspondance(true);
                AFormat.LireLesParametresDImport(AChemin, base.get(), true, &correspondance, &apercu);
            } else {
                Possede<TViewExportBaseFormatFuzz> base = Creer<TViewExportBaseFormatFuzz>();
                base->SetTableActive(table);
                TViewExportCibleFormatFuzz cible;
                AFormat.LireLesParametresDExport(AChemin, base.get(), true, &cible);
            }
        } catch (const EExceptionPropriete&) {
            // A key of the wrong kind: the tree's type error, as a view reads it.
        }
    }
}

// The tree as written to a file of that kind, without any view.
QByteArray EcrireArbreFormatFuzz(TImportExportSauvegardeFormat& AFormat, const QString& ANom, bool AImport)
{
    const QString chemin = GDossierFormatFuzz->filePath(ANom);
    const bool ecrit = AImport ? AFormat.EcrireLesParametresDImport(chemin, nullptr, nullptr, nullptr)
                               : AFormat.EcrireLesParametresDExport(chemin, nullptr, nullptr);
    if (!ecrit)
        std::abort(); // a tree read from a file that cannot be written back
    return LireFichierFormatFuzz(chemin);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_format_import_export";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("orv.*=false"));
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        GDossierFormatFuzz = FairePossede<QTemporaryDir>(QStringLiteral("/dev/shm/fuzz_format_import_export-XXXXXX"));
    if (!GDossierFormatFuzz || !GDossierFormatFuzz->isValid())
        GDossierFormatFuzz = FairePossede<QTemporaryDir>();
    // A silent loading shows nothing; the writes of our own files must not either.
    HookOzmMessage() = [](bool, const QString&, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons, QWidget*,
                          const TOzmFinMessage&, int32_t, bool, bool) {
        ++GMessagesFormatFuzz;
        return mrOk;
    };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille < 1)
        return 0;
    const bool import = (AData[0] & 1) != 0;
    const QString chemin = EcrireFichierFormatFuzz(
        QStringLiteral("entree.xml"), QByteArray(reinterpret_cast<const char*>(AData + 1), qsizetype(ATaille - 1)));
    GMessagesFormatFuzz = 0;
    TImportExportSauvegardeFormat format;
    LireDansLesVuesFormatFuzz(format, chemin, import);
    if (GMessagesFormatFuzz != 0)
        std::abort(); // a silent loading that spoke

    // The tree of the last reading, saved, read and saved again.
    const QByteArray premier = EcrireArbreFormatFuzz(format, QStringLiteral("premier.xml"), import);
    TImportExportSauvegardeFormat relu;
    if (import)
        relu.LireLesParametresDImport(GDossierFormatFuzz->filePath(QStringLiteral("premier.xml")), nullptr, false, nullptr,
                                      nullptr);
    else
        relu.LireLesParametresDExport(GDossierFormatFuzz->filePath(QStringLiteral("premier.xml")), nullptr, false,
                                      nullptr);
    if (GMessagesFormatFuzz != 0)
        std::abort(); // our own file refused
    if (EcrireArbreFormatFuzz(relu, QStringLiteral("second.xml"), import) != premier)
        std::abort(); // a tree that does not survive its own round trip
    return 0;
}
