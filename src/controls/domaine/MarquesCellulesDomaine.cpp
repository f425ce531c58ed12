/*
 * Works out what week cells should show, without drawing: a colour for each week, and one mark
 * with its text for a given cell. Both functions read the editor's sets, options and owner
 * handlers on each call and keep nothing between calls.
 */
#include "controls/domaine/MarquesCellulesDomaine.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SelectionDomaine.h"
#include "values/temps/MethodesCalendrier.h"

#include <QFontMetrics>

namespace orv {

namespace {

constexpr int32_t PalettePeriodes[10] = {0x008000, 0x800080, 0x008080, 0x808000, 0x00FF00,
                                         0x00FFFF, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x0000FF};
constexpr int32_t VertPeriode = 0x008000;
constexpr int32_t RougeFerieFrequence = 0x0000FF;

// Keeps the last character when a single digit is asked for or when the text plus 4 pixels is
// wider than the cell, so 12 becomes 2 in a narrow one.
QString Ajuster(const QString& ATexte, bool ASur1Chiffre, int32_t ALargeur, const QFontMetrics& AMetriques)
{
    if (ATexte.isEmpty())
        return ATexte;
    if (ASur1Chiffre || AMetriques.horizontalAdvance(ATexte) + 4 > ALargeur)
        return ATexte.right(1);
    return ATexte;
}

} // namespace

std::vector<int32_t> CouleursPeriodesDomaine(TSXSkinCustomDomaine& AEditeur)
{
    const int32_t LNombre = AEditeur.NombreSemaines();
    // One entry more than there are weeks, so that a week number is its own index; entry 0 stays
    // green.
    std::vector<int32_t> LCouleurs(size_t(LNombre) + 1, VertPeriode);
    // Lives outside the loop, so a week that sets no colour takes that of the week before.
    int32_t LCouleur = VertPeriode;
    for (int32_t LSemaine = 1; LSemaine <= LNombre; ++LSemaine) {
        if (AEditeur.SurAccederCouleurPeriode)
            LCouleur = AEditeur.SurAccederCouleurPeriode(AEditeur, LSemaine);
        else if (AEditeur.ModeEdition() == TypeModeEditionCustomDomaine::mePeriode) {
            // A negative rank leaves the colour as it was. Rank 0 takes entry 1, and rank 9 wraps
            // round to entry 0.
            const int32_t LRang = AEditeur.RangPeriodeDeSemaine(LSemaine);
            if (LRang >= 0)
                LCouleur = PalettePeriodes[(LRang + 1) % 10];
        }
        // Tested after the owner's answer, so in meFrequence a holiday is red whatever the owner
        // returned.
        if (AEditeur.ModeEdition() == TypeModeEditionCustomDomaine::meFrequence &&
            SemaineDans(AEditeur.DomaineFerie(), LSemaine))
            LCouleur = RougeFerieFrequence;
        LCouleurs[size_t(LSemaine)] = LCouleur;
    }
    return LCouleurs;
}

// The order of the tests is the priority of the marks: a week in several sets gets the first that
// matches.
TypeDescriptionMarque DecrireMarqueCellule(TSXSkinCustomDomaine& AEditeur, int32_t ASemaine, bool ACadenasDu,
                                           int32_t ALargeurCellule, const QFontMetrics& AMetriques)
{
    TypeDescriptionMarque LMarque;
    if (AEditeur.AvecCouleursParametrables())
        return LMarque;
    const TypeOptionCustomDomaine LOptions = AEditeur.Options();
    if (SemaineDans(AEditeur.DomaineFerie(), ASemaine)) {
        LMarque.Marque = TypeMarqueCellule::Ferie;
        LMarque.Texte = QStringLiteral("F");
    } else if (SemaineDans(AEditeur.DomaineUnePlaceLibreAvecProblemeSalleHorsDomaine(), ASemaine)) {
        LMarque.Marque = TypeMarqueCellule::ProblemeSalle;
        LMarque.Texte = QStringLiteral("S");
    } else if (SemaineDans(AEditeur.DomaineCroixDures(), ASemaine)) {
        LMarque.Marque = TypeMarqueCellule::CroixDure;
    } else if (SemaineDans(AEditeur.DomaineCroixSouples(), ASemaine)) {
        LMarque.Marque = TypeMarqueCellule::CroixSouple;
    } else if (SemaineDans(AEditeur.DomaineVoeux(), ASemaine)) {
        LMarque.Marque = TypeMarqueCellule::Voeu;
    } else if (SemaineDans(AEditeur.DomaineRonds(), ASemaine)) {
        LMarque.Marque = TypeMarqueCellule::Rang;
        // Counts the rounds from week 1 up to and including this one: with {3, 5, 9}, week 5 gives
        // 2.
        const TypeDomaine LAvant(AEditeur.DomaineRonds().Masquee() & TypeDomaine::BitsIntervalle(1, uint32_t(ASemaine)));
        LMarque.Texte = Ajuster(QString::number(LAvant.NombreSemaines()), AEditeur.Sur1Chiffre(), ALargeurCellule,
                                AMetriques);
    } else if (ACadenasDu || (LOptions & Ocd_Nombres)) {
        LMarque.Marque = TypeMarqueCellule::Nombre;
        // A lock without Ocd_Nombres still gets the Nombre mark, but with an empty text.
        if (LOptions & Ocd_Nombres) {
            if (AEditeur.SurAccederValeurCellule)
                LMarque.Texte = AEditeur.SurAccederValeurCellule(AEditeur, ASemaine);
            else
                LMarque.Texte =
                    Ajuster(TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(ASemaine), AEditeur.PremierJour(),
                                                                       AEditeur.SemainesCalendaires()),
                            AEditeur.Sur1Chiffre(), ALargeurCellule, AMetriques);
        }
    } else if (LOptions & Ocd_Textes) {
        // Week 1 reads character 0; a week past the end of the text gets no mark.
        if (AEditeur.TexteDomaine().size() >= ASemaine) {
            LMarque.Marque = TypeMarqueCellule::Texte;
            LMarque.Texte = AEditeur.TexteDomaine().mid(ASemaine - 1, 1);
        }
    }
    return LMarque;
}

} // namespace orv
