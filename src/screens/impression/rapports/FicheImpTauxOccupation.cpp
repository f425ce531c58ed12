/*
 * Runs the occupancy report dialog from the genre of the display, which is read at construction
 * and kept, so texts, resource kind and printing follow the same value. The constructor counts the
 * resources, signals an empty report and places the notice about truncated weeks. FaireImprimable
 * makes the printable over the world's reading; PreparerLignes needs that printable and hands it
 * the chosen resources and the display's period, or returns false when there is nothing to print.
 */
#include "screens/impression/rapports/FicheImpTauxOccupation.h"

#include "domain/enums/Enumerations.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "screens/impression/rapports/MondeImpressionTauxOccupation.h"
#include "screens/impression/rapports/ValeursTauxOccupation.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QLabel>

namespace orv {

namespace {

using GL = TypeGenreListe;

constexpr int32_t KHauteurFicheTauxOccupation = 436;

struct TTextesTauxOccupation
{
    QString Unite;
    // Full translation key of the page title; empty means the French title is used without a
    // lookup.
    QString CleTitrePage;
    QString TitreFenetre;
    QString TitrePage;
};

TTextesTauxOccupation TextesTauxOccupation(GL AGenre)
{
    switch (AGenre) {
    case GL::GL_Professeur:
        return {QStringLiteral("ImpEnseignantTauxOccupation"), QStringLiteral("EcrImpEnseignantTauxOccupationTauxOccupationProf"),
                QStringLiteral("Impression du taux d'occupation des enseignants"),
                QStringLiteral("Taux d'occupation des enseignants")};
    case GL::GL_Classe:
        return {QStringLiteral("ImpDiplomeTauxOccupation"), QStringLiteral("EcrImpDiplomeTauxOccupationTauxOccupationDiplome"),
                QStringLiteral("Impression du taux d'occupation des promotions"),
                QStringLiteral("Taux d'occupation des promotions")};
    case GL::GL_Salle:
        return {QStringLiteral("ImpSalleTauxOccupation"), QStringLiteral("EcrImpSalleTauxOccupationTauxOCcupationSalle"),
                QStringLiteral("Impression du taux d'occupation des salles"), QStringLiteral("Taux d'occupation des salles")};
    // GL_Aucune lands here too: the dialog still gets a caption, though the constructor signals
    // that it has no data.
    default:
        return {QStringLiteral("TauxOccupation"), {}, QStringLiteral("Impression du taux d'occupation"),
                QStringLiteral("Taux d'occupation")};
    }
}

TypeGenreRessource GenreRessourceTauxOccupation(GL AGenre)
{
    switch (AGenre) {
    case GL::GL_Classe: return TypeGenreRessource::Classe;
    case GL::GL_Salle: return TypeGenreRessource::Salle;
    // GL_Aucune would come out as Professeur, but PreparerLignes returns before calling this for
    // it.
    default: return TypeGenreRessource::Professeur;
    }
}

TDescriptionFicheRapport DescriptionTauxOccupation(GL AGenre)
{
    const TTextesTauxOccupation t = TextesTauxOccupation(AGenre);
    // LignesFixes and TailleFontMin keep their defaults of 0 and 6; the 0 matters, since a value
    // above 0 declares a row-table report.
    return {t.Unite, t.TitreFenetre, t.TitrePage, KHauteurFicheTauxOccupation};
}

} // namespace

TFicheImpTauxOccupation::TFicheImpTauxOccupation(IMondeImpressionTauxOccupation& AMonde, QWidget* AProprietaire)
    : TFicheImpRapportListe(AMonde, DescriptionTauxOccupation(AMonde.GenreListe()), AProprietaire), FMonde(AMonde),
      FGenreListe(AMonde.GenreListe())
{
    if (FGenreListe != GL::GL_Aucune)
        DecompteModifiable() = FMonde.Decompte();
    if (FGenreListe == GL::GL_Aucune || Decompte().GetDecompteChoix(TypeChoixDonneesImp::impTout).Total() == 0)
        SignalerAucuneDonnee();
    // The printed weeks stop at 52: a longer period is said before printing.
    LabelSemainesTronquees = new QLabel(this);
    LabelSemainesTronquees->setObjectName(QStringLiteral("LabelSemainesTronquees"));
    LabelSemainesTronquees->setWordWrap(true);
    LabelSemainesTronquees->setText(TxtOuDefaut(u"EcrImpTauxOccupationSemainesTronquees",
                                                QStringLiteral("La période affichée dépasse 52 semaines : seules ses 52 "
                                                               "premières semaines sont imprimées.")));
    LabelSemainesTronquees->setGeometry(QRect(8, 4, Largeur - 30, 32));
    const bool tronquee = SemainesTauxOccupation(FMonde.SemainesPeriode()).Tronquee;
    // The panel's height is set before TerminerPanneau and the label inserted after it; without
    // truncation neither is done and the label is hidden.
    if (tronquee)
        QRVCLImprimante1->SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, 36);
    TerminerPanneau();
    // Above the data choice, where it is read before printing.
    if (tronquee)
        QRVCLImprimante1->AffectationPanelInsertion(TypePanelInsertion::PanelSurChoixDonnees, LabelSemainesTronquees,
                                                    TAlign::alClient);
    else
        LabelSemainesTronquees->hide();
}

TFicheImpTauxOccupation::~TFicheImpTauxOccupation() = default;

TImprimableTauxOccupation& TFicheImpTauxOccupation::FaireImprimable(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableTauxOccupation>(FMonde.Lecture());
}

QString TFicheImpTauxOccupation::TitrePage() const
{
    // Replaces the base lookup because these keys do not end in "TitrePage": for teachers the base
    // would look for EcrImpEnseignantTauxOccupationTitrePage instead of
    // EcrImpEnseignantTauxOccupationTauxOccupationProf.
    const TTextesTauxOccupation t = TextesTauxOccupation(FGenreListe);
    return t.CleTitrePage.isEmpty() ? t.TitrePage : TxtOuDefaut(t.CleTitrePage, t.TitrePage);
}

bool TFicheImpTauxOccupation::PreparerLignes()
{
    if (FGenreListe == GL::GL_Aucune || !Imprimable())
        return false;
    // The data choice is read at each run, so a choice that names no resource stops here even when
    // the full count was not zero.
    const std::vector<uint32_t> ressources = FMonde.RessourcesAImprimer(QRVCLImprimante1->ChoixDonnees());
    if (ressources.empty())
        return false;
    Imprimable()->Init(ressources, GenreRessourceTauxOccupation(FGenreListe), FMonde.DomaineAffichage());
    return true;
}

} // namespace orv
