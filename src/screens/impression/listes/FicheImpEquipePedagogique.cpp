/*
 * Sets up the print dialog for teaching teams, then builds and releases what each run prints. The
 * constructor takes the list kind and the display settings once; the two option fields start from
 * that kind, give way to saved settings in ReglagesLus and follow the boxes after that.
 * PreparerLignes turns these choices into a table of rows, measured on a test canvas, and hands it
 * to the printable with its drawing options. NombreLignes reports the size of that table, and
 * ApresImpression takes everything down in an order that respects who still uses what.
 */
#include "screens/impression/listes/FicheImpEquipePedagogique.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "core/proprietes/Proprietes.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/listes/FormateurColonne.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/ImprimableEquipePedagogique.h"

#include <QRect>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

// Both keys name values in the saved settings and are used for reading as well as writing:
// renaming one makes earlier choices fall back to the defaults.
const QString KCleUneListeParRessource = QStringLiteral("AvecUneListeParRessource");
const QString KCleUneListeParPageEquipe = QStringLiteral("AvecUneListeParPage");
constexpr int32_t KHauteurFicheEquipe = 505;
constexpr int32_t KTailleFontMinEquipe = 6;
// Over the user's weeks: the title, the weeks, the months and two lines of space.
constexpr int32_t KLignesFixesPeriode = 5;
// Over the whole year there is no ruler of weeks or months, so just the title line is kept.
constexpr int32_t KLignesFixesAnnee = 1;
// Weeks 1 to 52.
constexpr uint64_t KSemainesAnneeEquipe = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);



} // namespace

// Any kind other than rooms is treated as promotions. The base class is built first, so its
// arguments read AMonde and not FMonde. FGenre has to stay declared before the two option fields,
// because their initial values call PourSalles(), which reads it.
TFicheImpEquipePedagogique::TFicheImpEquipePedagogique(IMondeImpressionEquipePedagogique& AMonde, QWidget* AProprietaire)
    : TFicheImpressionSansColonnesDe(static_cast<IMondeImpressionRapport&>(AMonde),
                                   {QStringLiteral("FicheImpEquipePedagogique"), KHauteurFicheEquipe, KTailleFontMinEquipe,
                                    AMonde.AffichageEquipe().SurToutLAnnee ? KLignesFixesAnnee : KLignesFixesPeriode},
                                   AProprietaire),
      FMonde(AMonde), FGenre(AMonde.GenreListe() == TypeGenreListe::GL_Salle ? TypeGenreListe::GL_Salle : TypeGenreListe::GL_Classe),
      FAffichage(AMonde.AffichageEquipe()), FUneListeParRessource(!PourSalles()), FUneListeParPage(!PourSalles())
{
    DecompteModifiable() = FMonde.Decompte();
    // Tested on the count for "everything", not on the current selection: an empty selection alone
    // does not mean there is nothing to print.
    if (Decompte().GetDecompteChoix(TD::impTout).Total() == 0)
        SignalerAucuneDonnee();
    SetCaption(PourSalles() ? TxtOuDefaut(u"EcrImpSalleIntervenantTitreFenetre",
                                          QStringLiteral("Impression des intervenants des salles"))
                            : TxtOuDefaut(u"EcrImpEquipePedagogiqueTitreFenetre",
                                          QStringLiteral("Impression de l'équipe pédagogique")));
    QRVCLImprimante1->SetUnDocParRessource(true);
    QRVCLImprimante1->SetOptions_Affichage(true);

    GroupBoxOption = Groupe(this, "GroupBoxOption", EntreBlancs(TxtOuDefaut(u"SupConstOptions1", QStringLiteral("Options"))),
                            QRect(0, 0, Largeur - 30, 62));
    UneListeParRessource = Controle<TSXSkinCheckBox>(GroupBoxOption, "UneListeParRessource", QRect(10, 18, 480, 18));
    UneListeParPage = Controle<TSXSkinCheckBox>(GroupBoxOption, "UneListeParPage", QRect(10, 38, 480, 18));
    QString parRessource;
    if (PourSalles())
        parRessource = TxtOuDefaut(u"EcrAffEquipePedagogiqueUneListeDIntervenantParSalle",
                                   QStringLiteral("Une liste d'intervenants par salle"));
    else {
        parRessource = TxtOuDefaut(u"EcrAffEquipePedagogiqueUneListeDIntervenantParDiplome",
                                   QStringLiteral("Une liste d'intervenants par promotion"));
        // With components shown, the caption grows to "Une liste d'intervenants par promotion, TD
        // et option", since these get lists of their own.
        if (FMonde.AvecComposantes())
            parRessource += QStringLiteral(", ") + TxtOuDefaut(u"EcrAffEquipePedagogiqueTDetOption", QStringLiteral("TD et option"));
    }
    UneListeParRessource->SetCaption(parRessource);
    UneListeParPage->SetCaption(TxtOuDefaut(u"SupImpressionUneListeParPage", QStringLiteral("Une liste par page")));
    UneListeParRessource->OnClick = [this](TSXCustomCBRB&) { UneListeParRessourceClick(); };
    UneListeParPage->OnClick = [this](TSXCustomCBRB&) { UneListeParPageClick(); };
    AfficherOptions();

    TerminerPanneau();
    QRVCLImprimante1->AffectationOptions(GroupBoxOption, TAlign::alTop);
}

// Defined here because the header only forward-declares TFormateurColonne, and destroying
// FFormateur needs the complete type.
TFicheImpEquipePedagogique::~TFicheImpEquipePedagogique() = default;

// Refreshes the boxes as well, because this choice decides whether the page box can be used.
void TFicheImpEquipePedagogique::UneListeParRessourceClick()
{
    FUneListeParRessource = UneListeParRessource->Checked();
    AfficherOptions();
}

void TFicheImpEquipePedagogique::UneListeParPageClick()
{
    FUneListeParPage = UneListeParPage->Checked();
}

// Copies the fields to the boxes, never the reverse. Disabling the page box leaves
// FUneListeParPage untouched, so the user's choice comes back when one list per resource is ticked
// again.
void TFicheImpEquipePedagogique::AfficherOptions()
{
    UneListeParRessource->InitialiserChecked(FUneListeParRessource);
    UneListeParPage->InitialiserChecked(FUneListeParPage);
    // One list per page means nothing for one list of all.
    UneListeParPage->setEnabled(FUneListeParRessource);
}

TImprimableEquipePedagogique& TFicheImpEquipePedagogique::FaireImprimable(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableEquipePedagogique>();
}

// Also used as the job name in PreparerLignes. Unlike the window caption, it is the same for
// promotions and rooms.
QString TFicheImpEquipePedagogique::TitrePage() const
{
    return TxtOuDefaut(u"EcrAffEquipePedagogiqueListeIntervenants", QStringLiteral("Liste des intervenants"));
}

// A saved value wins over the default of the list kind; a missing key gives false for rooms and
// true otherwise. Without settings, the fields keep the values they have.
void TFicheImpEquipePedagogique::ReglagesLus()
{
    if (TProprietes* reglages = OptionsFiche()) {
        FUneListeParRessource = reglages->Get(KCleUneListeParRessource, !PourSalles());
        FUneListeParPage = reglages->Get(KCleUneListeParPageEquipe, !PourSalles());
    }
    AfficherOptions();
}

// Saves the fields, which PreparerLignes never changes, so a run that forces both options on
// leaves no trace in the settings.
void TFicheImpEquipePedagogique::EcrireOptionsFiche(TProprietes& AReglages)
{
    AReglages.Affecter(KCleUneListeParRessource, TypeValeurProp::DepuisBoolean(FUneListeParRessource));
    AReglages.Affecter(KCleUneListeParPageEquipe, TypeValeurProp::DepuisBoolean(FUneListeParPage));
}

// Returns false only when there is no test canvas. A table without rows still returns true;
// NombreLignes then gives 0.
bool TFicheImpEquipePedagogique::PreparerLignes()
{
    TRapportOldListeOV& rapport = *RapportOldListe();
    rapport.Options().NomDuJob = TitrePage();
    rapport.PreparerCanvasTest();
    TCanevasImp* canevas = rapport.GetCanvasTest();
    if (!canevas)
        return false;
    // One document per resource needs one list per resource, each on pages of its own, for this
    // run only.
    const bool unDocument = Imprimable()->UnDocParRessource();
    // Locals, so that the fields and the boxes stay as chosen: with both boxes off and one
    // document per resource, the run uses true and true while the fields remain false.
    const bool parRessource = FUneListeParRessource || unDocument;
    const bool parPage = FUneListeParPage || unDocument;

    const long double bande = Imprimable()->LargeurBande();
    FFormateur = FairePossede<TFormateurColonne>(*canevas);
    FFormateur->Initialiser(3, canevas->Police, bande);
    // Name, subject and duration in that order. On a band of 1000 they get 250, 250 and 50, which
    // leaves 450 unused by these widths.
    FFormateur->SetLargeurColonne(0, bande / 4);
    FFormateur->SetLargeurColonne(1, bande / 4);
    FFormateur->SetLargeurColonne(2, bande / 20);

    const int32_t lignesParPage = Imprimable()->OptionsOldListe().NombreLignesParPage;
    // TD and options are counted with their class only when promotions are shown without them. If
    // components are shown they have their own entries, and rooms have no parts.
    const bool avecParties = !PourSalles() && !FMonde.AvecComposantes();
    // The whole-year mask has bits 1 to 52 set and bit 0 clear; otherwise the mask comes from the
    // user's weeks.
    const uint64_t semaines = FAffichage.SurToutLAnnee ? KSemainesAnneeEquipe : FMonde.SemainesAffichees().Masquee();
    TParametresTableEquipe p;
    p.UneListeParRessource = parRessource;
    p.UneListeParPage = parPage;
    p.LignesParPage = lignesParPage;
    p.GenreParDefaut = PourSalles() ? TypeGenreRessource::Salle : TypeGenreRessource::Classe;
    p.MarqueSuite = QLatin1Char(' ') + TxtOuDefaut(u"EcrImpEquipePedagogiqueSuite", QStringLiteral("(suite)"));
    p.TitreNom = TxtOuDefaut(u"SupConstNom", QStringLiteral("Nom"));
    p.TitreMatiere = TxtOuDefaut(u"EcrAffEquipePedagogiqueMatiere", QStringLiteral("Matière"));
    p.TitreDuree = TxtOuDefaut(u"EcrAffEquipePedagogiqueDuree", QStringLiteral("Durée"));
    // The resources received together are asked for as one team. With one list per resource,
    // relations 101 and 102 give two calls, {101} then {102}.
    p.Equipe = [this, avecParties, semaines](const std::vector<TRessourceEquipeImp>& ARessources) {
        std::vector<uint32_t> relations;
        for (const TRessourceEquipeImp& r : ARessources)
            relations.push_back(r.Relation);
        return FMonde.Equipe(relations, avecParties, semaines, FAffichage.Niveau);
    };
    // Names are cut with the font in bold, so the measure matches bold text. The saved font is put
    // back when the lambda returns, and later measures on this canvas are not affected.
    p.DecouperNoms = [this, canevas](const QString& ATexte) {
        TFontSauvegarde police(canevas->Police);
        canevas->Police.Style = fsBold;
        QStringList lignes;
        (void)FFormateur->DecomposerTextePage(ATexte, QStringLiteral(" "), lignes, false);
        return lignes;
    };
    FTable = FairePossede<TTableImpressionEquipe>();
    // The panel's choice (selection, extraction or everything) decides which resources are
    // gathered.
    RemplirTableImpressionEquipe(*FTable, FMonde.RessourcesDuChoix(QRVCLImprimante1->ChoixDonnees()), p);

    TOptionsDessinEquipe dessin;
    // Without the right to see teachers' hours, the duration column disappears and the teacher's
    // line covers the name and subject columns.
    dessin.AvecDuree = static_cast<IMondeImpressionRapport&>(FMonde).Droits().EnseignantsOccConsult;
    dessin.SurToutLAnnee = FAffichage.SurToutLAnnee;
    dessin.Periode = FMonde.SemainesAffichees();
    dessin.PremiereDate = FMonde.PremiereDateAnnee();
    dessin.SemainesCalendaires = FMonde.SemainesCalendaires();
    dessin.AvecComposantes = FMonde.AvecComposantes();
    const TSXbsSkinData* skin = GetSXSkinData();
    // Without a skin, the grey palette supplies the two level colours.
    const TJeuxCouleurs& jeu = skin ? skin->SkinJeuxCouleurs() : JeuxCouleursGris();
    dessin.CouleurNiveau1 = TColor(jeu.CouleurMoyen2);
    dessin.CouleurNiveau2 = TColor(jeu.CouleurClaire);
    dessin.TexteSemaines =
        TxtOuDefaut(u"EcrAffEquipePedagogiqueSemainesConcernes", QStringLiteral("semaine(s) concernée(s)"));
    dessin.TexteAnneeComplete = TxtOuDefaut(u"SupConstAnneeComplete", QStringLiteral("Année complète"));
    Imprimable()->NommerDocument = [this](uint32_t ARessource) { return FMonde.NomDocument(ARessource); };
    // The line count is the one the table was filled with, so page breaks and drawing agree. The
    // table and the formatter are members because they must outlive this method, until
    // ApresImpression.
    Imprimable()->Init(*FTable, lignesParPage, *FFormateur, dessin);
    return true;
}

int32_t TFicheImpEquipePedagogique::NombreLignes() const
{
    return FTable ? FTable->Nombre() : 0;
}

// The printable is released first, as it was set up with the table and the formatter. Each step
// accepts an absent object, so this also works when PreparerLignes stopped early.
void TFicheImpEquipePedagogique::ApresImpression()
{
    if (Imprimable())
        Imprimable()->Liberer();
    // The formatter measures on the test canvas: it goes first.
    FFormateur.reset();
    if (TRapportOldListeOV* rapport = RapportOldListe())
        rapport->LibererCanvasTest();
    FTable.reset();
}

} // namespace orv
