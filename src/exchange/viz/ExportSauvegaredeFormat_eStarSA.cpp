/*
 * Loads and saves the settings of the course export, and imposes the target's format whatever was
 * stored. Loading sets defaults first, then either writes them to a new file or reads the existing
 * one over them, and fixes the target last. The folder and the choice of classes travel through
 * the shared properties: they are put there before writing and taken from there after reading.
 */
#include "exchange/viz/ExportSauvegaredeFormat_eStarSA.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/viz/ViewExportBase_eStarSA.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "printing/listes/DecompteImp.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv {

namespace {

const QString KRepertoire = QStringLiteral("Repertoire");
const QString KChoixPromos = QStringLiteral("ChoixPromos");

QString AvecSeparateurFinal(const QString& ADossier)
{
    // An empty folder stays empty: adding the separator would turn it into the root.
    return ADossier.isEmpty() || ADossier.endsWith(QLatin1Char('/')) ? ADossier : ADossier + QLatin1Char('/');
}

// Called on both paths of the loading: before the first file is written, so that it holds these
// values, and after a read, so that stored ones cannot prevail.
void ForcerCible(TViewExportCibleOV& AViewCible)
{
    AViewCible.SetTypeCible(TypeCibleExport::tceTexteAvecSeparateur);
    AViewCible.SetSeparateur(QLatin1Char('\t'));
    AViewCible.SetEncodage(TypeEncodageExport::teeANSI);
    AViewCible.SetAvecEntete(true);
    TOptionsFormatExportOV& options = AViewCible.OptionsFormat();
    options.SetTypeFormat(TypeFormatImportExport::ieFormatString);
    options.SetOptionListe(TypeFormatExportListe::tfelEnListe);
    options.SetSeparateurListe(QLatin1Char('+'));
}

} // namespace

TExportSauvegaredeFormat_eStarSA::TExportSauvegaredeFormat_eStarSA(const QString& ARepertoireParDefaut)
    : FRepertoireParDefaut(AvecSeparateurFinal(ARepertoireParDefaut))
{
}

TExportSauvegaredeFormat_eStarSA::~TExportSauvegaredeFormat_eStarSA() = default;

QString TExportSauvegaredeFormat_eStarSA::RepertoireDocuments()
{
    return AvecSeparateurFinal(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString TExportSauvegaredeFormat_eStarSA::CheminFichierFormat() const
{
    // Plain joining is enough because the constructor has already ended the folder with a
    // separator.
    return FRepertoireParDefaut + NomFichierFormat();
}

void TExportSauvegaredeFormat_eStarSA::InitialiserLesParametresDExport(TViewExportBase_eStarSA& AViewBase,
                                                                       TViewExportCibleOV& AViewCible,
                                                                       QString& ARepertoire,
                                                                       TypeChoixDonneesImp& AChoixPromos)
{
    // Every output gets its default before any reading, so the early return and a failed read both
    // leave usable values.
    ARepertoire = FRepertoireParDefaut;
    AChoixPromos = TypeChoixDonneesImp::impExtraction;
    AViewCible.OptionsFormat().SetDureeSequenceEnMn(45);
    AViewCible.OptionsFormat().SetConserverDuree(true);
    if (TViewImportExportTable* table = AViewBase.ViewTable())
        table->SetChoixTous(true);
    AViewBase.SetNombreDeLignes(true);

    const QString chemin = CheminFichierFormat();
    if (!QFileInfo::exists(chemin)) {
        ForcerCible(AViewCible);
        // The folder must exist before the file can be written in it. The result of the write is
        // ignored: the defaults already set serve for this session.
        QDir().mkpath(FRepertoireParDefaut);
        (void)EnregistrerLesParametresDexport(AViewBase, AViewCible, ARepertoire, AChoixPromos);
        return;
    }
    // The fields stay every column in the files' order: only the target is read.
    int32_t choix = 1;
    try {
        LireLesParametresDExport(chemin, nullptr, true, &AViewCible);
        // Read before the choice: if only the choice has the wrong kind, the folder from the file
        // is kept.
        ARepertoire = Proprietes().Get(KRepertoire, FRepertoireParDefaut);
        choix = Proprietes().Get(KChoixPromos, int32_t(1));
    } catch (const EExceptionPropriete&) {
        // A value of another kind: what was read before it stays, the rest takes its default.
    }
    // The range is checked before the cast, as the file may hold any integer: 7, for instance,
    // becomes the extraction.
    AChoixPromos = choix >= 0 && choix <= 2 ? TypeChoixDonneesImp(choix) : TypeChoixDonneesImp::impExtraction;
    ForcerCible(AViewCible);
}

bool TExportSauvegaredeFormat_eStarSA::EnregistrerLesParametresDexport(TViewExportBase_eStarSA& AViewBase,
                                                                       TViewExportCibleOV& AViewCible,
                                                                       const QString& ARepertoire,
                                                                       TypeChoixDonneesImp AChoixPromos)
{
    // Emptied first, so that properties left by an earlier read or write do not end up in this
    // file.
    Proprietes().Vider();
    Proprietes().Affecter(KRepertoire, TypeValeurProp::DepuisChaine(ARepertoire));
    Proprietes().Affecter(KChoixPromos, TypeValeurProp::DepuisInteger(int32_t(AChoixPromos)));
    return EcrireLesParametresDExport(CheminFichierFormat(), &AViewBase, &AViewCible);
}

} // namespace orv
