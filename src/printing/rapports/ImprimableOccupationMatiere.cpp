/*
 * Prints the time taken by subjects week by week, with a total column and a row of totals. Init
 * stores the promotions and the domain that DebuterImpression uses to build the lists, so it must
 * run first. The heading has two rows: week labels below, and above them a band of months whose
 * cells are cut by date and need not end at a column edge. In the body, a null MatiereCourante
 * marks the totals row, and the same row method prints both kinds. The list is advanced after each
 * row, because its position decides which subject is current.
 */
#include "printing/rapports/ImprimableOccupationMatiere.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/options/ProprietesOptions.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/rapports/ListeOccupationMatiere.h"
#include "printing/rapports/MondeImpressionOccupationMatiere.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "values/temps/MethodesCalendrier.h"

#include <cmath>
#include <vector>

namespace orv {

namespace {

using LO = TListeOccupationMatiere;

const QString KCoupureOccupation = QStringLiteral(".");
constexpr TColor KFondTitreOccupation = 0x00C0C0C0;

// Weeks count from 1: week 1 starts on PremiereDate and week 3 starts 14 days later. The cast to a
// signed type comes before the subtraction, so week 0 would give 7 days earlier and not wrap
// round.
QDate PremierJourOccupation(const TSourceOccupationMatiere& ASource, uint32_t ASemaine)
{
    return ASource.PremiereDate.VersQDate().addDays(7 * (int64_t(ASemaine) - 1));
}

} // namespace

void TOptionsOccupationMatiere::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableListe::LireProps(AProps);
    // The key must be the same text as in EcrireProps, or a saved choice would not be found again.
    LireOptionImp(AProps, QStringLiteral("UneListeParDiplome"), FUneListeParDiplome);
}

void TOptionsOccupationMatiere::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableListe::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("UneListeParDiplome"), FUneListeParDiplome);
}

TImprimableOccupationMatiere::TImprimableOccupationMatiere(TRapport& ARapport, const TSourceOccupationMatiere& ASource)
    : TImprimableListe(ARapport, FairePossede<TOptionsOccupationMatiere>()), FSource(ASource)
{
}

TImprimableOccupationMatiere::~TImprimableOccupationMatiere() = default;

TOptionsOccupationMatiere& TImprimableOccupationMatiere::OptionsOccupation() const
{
    // Valid because the constructor creates the options as TOptionsOccupationMatiere.
    return static_cast<TOptionsOccupationMatiere&>(OptionsListe());
}

void TImprimableOccupationMatiere::Init(const std::vector<uint32_t>& APromotions, const TypeDomaine& ADomaine)
{
    FListeRessources = APromotions;
    FDomaine = ADomaine;
}

TListeOccupationMatiere* TImprimableOccupationMatiere::ListeCourante() const
{
    // The cast relies on DebuterImpression adding lists of this one type; null passes through and
    // is tested by the callers.
    return static_cast<TListeOccupationMatiere*>(GetListeCourante());
}

void TImprimableOccupationMatiere::DebuterImpression()
{
    Sources().Vider();
    if (OptionsOccupation().FUneListeParDiplome || UnDocParRessource()) {
        // The flag is forced to true for one document per resource and otherwise follows the
        // option; the combined list below is given true. Without promotions, neither branch adds a
        // list.
        const bool blocEntier = UnDocParRessource() || OptionsListe().AutoriserSautPageAnticipe;
        for (const uint32_t p : FListeRessources)
            Sources().AjouterListe(FairePossede<LO>(std::vector<uint32_t>{p}, FDomaine, FSource, blocEntier), false);
    } else if (!FListeRessources.empty()) {
        Sources().AjouterListe(FairePossede<LO>(FListeRessources, FDomaine, FSource, true), false);
    }
    TImprimableListe::DebuterImpression();
}

void TImprimableOccupationMatiere::DefinirColonnesListe(TBlocImpression& ABloc)
{
    AffecterPoliceParDefaut(ABloc);
    if (LO* liste = ListeCourante())
        liste->InitialiserColonnes(ABloc);
}

int32_t TImprimableOccupationMatiere::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const LO* liste = ListeCourante();
    if (!liste)
        return 0;
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCelluleBloc(ABloc, 1);
    ABloc.Canvas()->Police.Style = fsBold;
    const int32_t ligne = HauteurLigne(ABloc);
    const int32_t lignes = NombreLignesTexteMultiligne(ABloc, liste->TitreListe(), ABloc.Rect().Left, ABloc.Rect().Right);
    // The last term covers the two heading rows, months and weeks. A title on one line with a cell
    // height of 14 and a row of 15 gives 14 + 8 + 30 = 52.
    return lignes * ABloc.HauteurCellule() + int32_t(std::lround(ligne / 2.0)) + 2 * ligne;
}

void TImprimableOccupationMatiere::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    LO* liste = ListeCourante();
    if (!liste)
        return;
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCelluleBloc(ABloc, 1);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Style = fsBold;
    int32_t lignes = 0;
    EcrireTexteMultiLigne(ABloc, liste->TitreListe(), taLeftJustify, taCenter, ABloc.Rect().Left, ABloc.Rect().Right, lignes);
    // Steps over the lines the title really took, as reported by EcrireTexteMultiLigne.
    ABloc.AvancerLigneRef(lignes, true);
    ABloc.AvancerLigneRef(0.5);
    const int32_t ligneBloc = ABloc.NumLigneRef();
    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    for (const int32_t i : liste->GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        if (identifiant == LO::KColonneMatiere || identifiant == LO::KColonneTotal) {
            const QString titre = identifiant == LO::KColonneMatiere
                                      ? TxtOuDefaut(u"SupConstMatieres1", QStringLiteral("Matières"))
                                      : TxtOuDefaut(u"SupConstTotal1", QStringLiteral("Total"));
            // The subject and total titles are two rows high. Week labels go on the second row,
            // which leaves the first free for the months.
            EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, i, ligneBloc, 2), titre, KFondTitreOccupation, true);
            continue;
        }
        const size_t k = size_t(identifiant - LO::KColonneSemaine);
        if (k >= liste->Semaines().size())
            continue;
        const QString libelle = TMethodesCalendrier::NumeroSemaineEnChaine(liste->Semaines()[k], FSource.PremiereDate,
                                                                          FSource.SemainesCalendaires);
        EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, i, ligneBloc + 1, 1), libelle, KFondTitreOccupation, true);
    }
    // The band sets no font of its own, so it is written in the bold set above.
    ImprimerBandeMois(ABloc, *liste, ligneBloc);
    ABloc.AvancerLigneRef(2, true);
}

// Walks the week columns from left to right with one month cell open at a time. Its month and left
// edge are kept in mois and debut, and it is closed when another month begins.
void TImprimableOccupationMatiere::ImprimerBandeMois(TBlocImpression& ABloc, TListeOccupationMatiere& AListe, int32_t ALigne)
{
    TCanevasImp& canvas = *ABloc.Canvas();
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    int32_t mois = 0;
    int32_t debut = 0;
    int32_t droite = 0;
    bool commence = false;
    const auto fermer = [&](int32_t AFin, const TRect& AColonne) {
        // Nothing is drawn before the first week column or for a cell without width.
        if (!commence || AFin <= debut)
            return;
        const TRect cellule{debut, AColonne.Top, AFin, AColonne.Bottom};
        EcrireCelluleTitre(canvas, cellule, TMethodesCalendrier::StrNumeroMoisEnFrancais(uint8_t(mois), true, true),
                           KFondTitreOccupation, true);
    };
    TRect derniere{};
    for (const int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const size_t k = size_t(identifiant - LO::KColonneSemaine);
        if (identifiant < LO::KColonneSemaine || k >= AListe.Semaines().size())
            continue;
        const TRect col = AListe.GetColonneDeLigne(ABloc, i, ALigne, 1);
        const QDate premier = PremierJourOccupation(FSource, AListe.Semaines()[k]);
        if (!commence) {
            commence = true;
            mois = premier.month();
            debut = col.Left;
        } else if (premier.month() != mois) {
            // The week already starts in the new month.
            fermer(col.Left, col);
            // Changed after fermer, which reads mois and debut by reference and still needs the
            // old month.
            mois = premier.month();
            debut = col.Left;
        }
        // Last day of the week. If it falls in another month, the column is shared between two
        // month cells.
        const QDate septieme = premier.addDays(6);
        if (septieme.month() != premier.month()) {
            // The month ends inside the week: after its last day among the six shown.
            int32_t jours = 0;
            for (int32_t j = 0; j < 6; ++j)
                if (premier.addDays(j).month() == premier.month())
                    ++jours;
            // A week starting on the 29th of a 31-day month has 3 of its six days in it, so a
            // column 60 wide is cut at Left + 30. If the month changes on the seventh day, all six
            // count and the cut falls on the right edge.
            const int32_t x = col.Left + int32_t(std::lround(double(col.Right - col.Left) * jours / 6.0));
            fermer(x, col);
            mois = septieme.month();
            debut = x;
        }
        droite = col.Right;
        // Kept for the closing call after the loop, which takes the top and bottom of the band
        // from it.
        derniere = col;
    }
    // The last month has no following change to close it. Without week columns commence is still
    // false, and the empty rectangle is not used.
    fermer(droite, derniere);
}

bool TImprimableOccupationMatiere::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    LO* liste = ListeCourante();
    if (!liste || liste->EstEpuise())
        return false;
    // The fit is tested before each row, so a row that does not fit stays current for a later
    // call.
    while (!liste->EstEpuiseVertical() && LigneTient(ABloc)) {
        ImprimerLigne(ABloc, *liste);
        liste->AvancerVertical();
    }
    liste->Avancer();
    return true;
}

void TImprimableOccupationMatiere::ImprimerLigne(TBlocImpression& ABloc, TListeOccupationMatiere& AListe)
{
    AffecterPoliceParDefaut(ABloc);
    ABloc.SetHauteurCellule(HauteurLigne(ABloc));
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    // Null on the totals row; the tests on matiere below separate the two kinds of row.
    const TValeursOccupationMatiere* matiere = AListe.MatiereCourante();
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    for (const int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = AListe.GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        // Reset for each cell, because a total cell leaves the font white and bold for the next
        // one.
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = 0;
        if (identifiant == LO::KColonneMatiere) {
            // The totals row has no subject cell.
            if (!matiere)
                continue;
            // A source without the name callback leaves the cell empty but framed.
            const QString nom = FSource.NomMatiere ? FSource.NomMatiere(matiere->FMatiere) : QString();
            EcrireTexteAvecMarges(canvas, cellule, nom, taLeftJustify, taCenter, true, KCoupureOccupation);
            ABloc.EncadrerRect(cellule, impTraitCadre);
            continue;
        }
        const bool total = identifiant == LO::KColonneTotal;
        QString texte;
        // Where the total column meets the totals row, the grand total is written.
        if (total)
            texte = matiere ? TexteMinutesOccupationMatiere(matiere->FTotalDomaine) : AListe.TexteTotalGeneral();
        else {
            const size_t k = size_t(identifiant - LO::KColonneSemaine);
            if (k >= AListe.Semaines().size())
                continue;
            // The week's number, not its position k, is what the values and totals are looked up
            // by.
            const uint32_t semaine = AListe.Semaines()[k];
            texte = matiere ? TexteMinutesOccupationMatiere(matiere->FMatiereHebdo.Valeur(semaine))
                            : AListe.TexteTotalSemaine(semaine);
        }
        // Covers the total column on subject rows and the whole totals row. The fill has to come
        // before the text and the frame, or it would hide them.
        if (total || !matiere) {
            ABloc.PeindreRect(cellule, FSource.CouleurFonce);
            canvas.Police.Couleur = clWhite;
            canvas.Police.Style = fsBold;
        }
        EcrireTexteAvecMarges(canvas, cellule, texte, taRightJustify, taCenter, true, KCoupureOccupation);
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv
