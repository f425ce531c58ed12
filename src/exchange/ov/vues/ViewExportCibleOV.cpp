/*
 * Turns the chosen kind of target into an engine target, and gives the file extension and dialog
 * filter that go with it. The kind, encoding, separator and header flag are inherited settings,
 * while the timetable's options sit in one owned object handed to each target made.
 * InitCibleExport reads these settings when it is called, so LireOptions, the setters or
 * InitialiserCapValley must come before it.
 */
#include "exchange/ov/vues/ViewExportCibleOV.h"

#include "exchange/dbase/CibleExportDBase.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/simulation/CibleExportSimul.h"
#include "exchange/texte/CibleExportClipBoard.h"
#include "exchange/texte/CibleExportTxt.h"
#include "exchange/texte/CibleExportTxtColonnesFixes.h"
#include "exchange/texte/CibleExportTxtXML.h"
#include "exchange/vues/ViewImportExportTable.h"

namespace orv {

namespace {

// What a preview shows for a tab between two values.
constexpr char16_t KTabulationApercu = 187;

} // namespace

// The options are made with the view and no method here replaces them, so they are dereferenced
// below without a null test.
TViewExportCibleOV::TViewExportCibleOV() : FOptionsFormat(FairePossede<TOptionsFormatExportOV>()) {}

TViewExportCibleOV::~TViewExportCibleOV() = default;

// The clipboard and the in-memory preview reach the default branch: they write no file, so they
// have no extension.
QString TViewExportCibleOV::GetExtensionCible() const
{
    switch (FTypeCible) {
    case TypeCibleExport::tceTexteLongueurFixe:
    case TypeCibleExport::tceTexteAvecSeparateur:
        return QStringLiteral("txt");
    case TypeCibleExport::tceDBASE:
        return QStringLiteral("dbf");
    case TypeCibleExport::tceXML:
        return QStringLiteral("xml");
    default:
        return {};
    }
}

QString TViewExportCibleOV::GetFiltreCible() const
{
    switch (FTypeCible) {
    case TypeCibleExport::tceTexteLongueurFixe:
    case TypeCibleExport::tceTexteAvecSeparateur:
        return QStringLiteral("Fichier texte (*.txt) |*.txt|Autre format texte |*.*|");
    case TypeCibleExport::tceDBASE:
        return QStringLiteral("Fichier DBASE (*.dbf) |*.dbf|");
    case TypeCibleExport::tceXML:
        return QStringLiteral("Fichier XML (*.xml) |*.xml|");
    default:
        return {};
    }
}

Possede<TCibleExport> TViewExportCibleOV::InitCibleExport(TStream* AStream, const TViewImportExportTable& ATable,
                                                          bool APourApercu)
{
    const TEncodage encodage = EncodageDe(FEncodage);
    // The preview's change of kind is made on this copy. Previewing a dBase export gives fixed
    // columns while FTypeCible stays tceDBASE for the real export.
    TypeCibleExport genre = FTypeCible;
    // A preview shows separated text as it is and any other file in fixed columns.
    if (APourApercu && genre != TypeCibleExport::tceTexteAvecSeparateur && genre != TypeCibleExport::tceSimulation)
        genre = TypeCibleExport::tceTexteLongueurFixe;
    switch (genre) {
    case TypeCibleExport::tceTexteAvecSeparateur: {
        if (AStream == nullptr)
            return nullptr;
        // The condition covers both tests: a preview with ';' keeps ';', and a tab is replaced in
        // a preview but not in the file.
        const QChar separateur = APourApercu && FSeparateur == QLatin1Char('\t') ? QChar(KTabulationApercu) : FSeparateur;
        auto cible = FairePossede<TCibleExportTxt>(*AStream, encodage, separateur, *FOptionsFormat);
        cible->SetAvecEntete(FAvecEntete);
        return cible;
    }
    case TypeCibleExport::tceXML:
        if (AStream == nullptr)
            return nullptr;
        // This changes the view's own options, not a copy: the setting stays one value per column
        // after the call, and a later EcrireOptions saves it so.
        FOptionsFormat->SetOptionListe(TypeFormatExportListe::tfelUneParColonne);
        return FairePossede<TCibleExportTxtXML>(*AStream, encodage, *FOptionsFormat);
    case TypeCibleExport::tceTexteLongueurFixe: {
        if (AStream == nullptr)
            return nullptr;
        auto cible = FairePossede<TCibleExportTxtColonnesFixes>(*AStream, encodage, *FOptionsFormat);
        // Fixed columns need the list of the table's fields to know their lengths; dBase takes the
        // same list.
        cible->SetTableLongueur(ATable.ListeViewChamps());
        cible->SetAvecEntete(FAvecEntete);
        return cible;
    }
    case TypeCibleExport::tceDBASE: {
        if (AStream == nullptr)
            return nullptr;
        auto cible = FairePossede<TCibleExportDBase>(*AStream, *FOptionsFormat);
        cible->SetTableLongueur(ATable.ListeViewChamps());
        return cible;
    }
    // No stream is needed here. A preview of a clipboard export does not come this way: it has
    // become fixed columns above and does need one.
    case TypeCibleExport::tceClipboard:
        return FairePossede<TCibleExportClipBoard>(*FOptionsFormat);
    case TypeCibleExport::tceSimulation:
        return FairePossede<TCibleExportSimul>(FOptionsFormat.get());
    }
    return nullptr;
}

void TViewExportCibleOV::LireOptions(const TProprietes& AProprietes)
{
    TViewExportCible::LireOptions(AProprietes);
    FOptionsFormat->LireOptions(AProprietes);
}

void TViewExportCibleOV::EcrireOptions(TProprietes& AProprietes) const
{
    TViewExportCible::EcrireOptions(AProprietes);
    FOptionsFormat->EcrireOptions(AProprietes);
}

void TViewExportCibleOV::InitialiserCapValley(bool AvecCapValley)
{
    // Switching off clears this flag and nothing else. A target that was XML before the layout was
    // switched on stays tab-separated text without header afterwards.
    FOptionsFormat->SetAvecExportCapValley(AvecCapValley);
    if (!AvecCapValley)
        return;
    FTypeCible = TypeCibleExport::tceTexteAvecSeparateur;
    FSeparateur = QLatin1Char('\t');
    FAvecEntete = false;
    FOptionsFormat->SetDureeEnDecimal(false);
    FOptionsFormat->SetDeployerLesRessources(true);
    FOptionsFormat->SetAvecDetailParSeance(true);
    FOptionsFormat->SetAvecNomCompletTDOptions(false);
    FOptionsFormat->SetAvecUniquementPromotion(false);
    FOptionsFormat->SetProfPersoAvecCivilite(false);
    FOptionsFormat->SetProfPersoAvecNom(true);
    FOptionsFormat->SetProfPersoAvecPrenom(true);
}

} // namespace orv
