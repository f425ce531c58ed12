/*
 * Keeps one process-wide state (the row table, the main panel and a layout callback) and rebuilds
 * the main week panel from it. The table turns a fixed entry, such as RD_Cours, into a row number
 * that depends on whether the potential row is present. InitialiserRangDomaine fills the table,
 * then InitialiserObjetDomaine saves the resource row, resizes and restyles the panel, and puts
 * the saved content back at the row the table gives. Both must receive the same flag, because the
 * rebuild reads its ranks from the table and its row count from its own argument. The styling
 * routines use only their arguments, so they also serve other panels.
 */
#include "presentation/panneaux/SingletonObjetDomaine.h"

#include "business/feries/JoursFeries.h"
#include "runtime/traduction/Dictionnaire.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

const QString ImageDomaineRessource = QStringLiteral("BtnPeriodeRessource");
const QString ImageDomaineCours = QStringLiteral("BtnPeriodeCours");
const QString ImageDomainePotentiel = QStringLiteral("BtnPeriodePotentiel");
const QString ImageDomainePeriodeActive = QStringLiteral("BtnPeriodePeriodeActive");

namespace {

// Keys, not texts: Txt_ is called on them each time labels are built, so labels already installed
// change language only when they are set again.
constexpr QStringView CleLibellePeriodeActive = u"EcranSupFiltreTravail";
constexpr QStringView CleLibellePotentiel = u"SupConstPotentiel1";
constexpr QStringView CleLibelleCours = u"SupConstPériode_cours3";
constexpr QStringView CleLibelleRessource = u"SupConstRessource...4";

// Indexed by the RD_ entries: RD_Cours (3) gives row 2 and RD_Ressource (4) gives row 3, while
// RD_Potentiel holds -1.
constexpr TRangDomaine RangDomaineSansPotentiel{0, 1, -1, 2, 3};

struct TEtatObjetDomaine
{
    TRangDomaine Rangs = RangDomaineSansPotentiel;
    TSXSkinObjetDomaine* Panneau = nullptr;
    std::function<void()> SurPreRedimensionnement;
};

// The state is built on the first call and returned by reference, so each caller reads and writes
// the same object.
TEtatObjetDomaine& EtatObjetDomaine()
{
    static TEtatObjetDomaine etat;
    return etat;
}

// The row of a table entry; none for an absent row or one the panel does not have.
TSXSkinCustomDomaine* EditeurDeRang(TSXSkinObjetDomaine& APanneau, int32_t ARang)
{
    return ARang >= 1 && ARang <= APanneau.NombreDomaines() ? &APanneau.DonnerDomaine(ARang) : nullptr;
}

TSXSkinCustomDomaine* EditeurDeLEntree(TSXSkinObjetDomaine& APanneau, int32_t AEntree)
{
    // AEntree indexes the array without a check and must lie in 0 to 4. Entry 0 and an absent
    // potential row yield 0 and -1, which EditeurDeRang turns into nullptr.
    return EditeurDeRang(APanneau, EtatObjetDomaine().Rangs[size_t(AEntree)]);
}

QFont FonteSansStyle(const QFont& AModele, int APoints)
{
    QFont f = AModele;
    f.setPointSize(APoints);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

} // namespace

const TRangDomaine& RangDomaine()
{
    // This is the live table, not a copy: a reference kept by a caller shows the ranks of the
    // latest InitialiserRangDomaine.
    return EtatObjetDomaine().Rangs;
}

TSXSkinObjetDomaine* ObjetDomainePrincipal()
{
    return EtatObjetDomaine().Panneau;
}

void DefinirObjetDomainePrincipal(TSXSkinObjetDomaine* APanneau)
{
    // Only the address is stored, so it has to be replaced or cleared before the panel is
    // destroyed.
    EtatObjetDomaine().Panneau = APanneau;
}

void DefinirSurPreRedimensionnementObjetDomaine(std::function<void()> AProcedure)
{
    EtatObjetDomaine().SurPreRedimensionnement = std::move(AProcedure);
}

void ReinitialiserObjetDomaine()
{
    // Assigns over the existing object, so references obtained from RangDomaine() stay valid and
    // show the default ranks again.
    EtatObjetDomaine() = TEtatObjetDomaine();
}

void ParametrerEditeurDomaine(TSXSkinCustomDomaine& AEditeur, TBaseXiOV* AFeriesDe)
{
    AEditeur.SetAlignment(TAlignementLibelleDomaine::taLeftJustify);
    AEditeur.SetFontInfosMois(FonteSansStyle(AEditeur.FontInfosMois(), 8));
    AEditeur.SetFontLibelle(FonteSansStyle(AEditeur.FontLibelle(), 8));
    AEditeur.SetFontNombres(FonteSansStyle(AEditeur.FontNombres(), 7));
    AEditeur.SetFontValeur(FonteSansStyle(AEditeur.FontValeur(), 8));
    AEditeur.SetFontInfosPeriodes(FonteSansStyle(AEditeur.FontInfosPeriodes(), 8));
    AEditeur.SetModeEdition(TypeModeEditionCustomDomaine::meDomainePlusAlt);
    // A null base leaves the editor's holiday settings untouched; InitialiserObjetDomaine relies
    // on this path, as it passes no base.
    if (AFeriesDe) {
        AEditeur.SetCouleurPoliceFerie(CouleurPoliceFerieDomaine);
        AEditeur.SetTraitementCouleurPoliceFerie(TTraitementCouleur::Tc_Correspondante);
        AEditeur.SetDomaineFerie(SemainesFerieesDuDomaine(*AFeriesDe, DomainePlein));
    }
    AEditeur.update();
}

void ParametrerObjetDomaine(int ANombre, TSXSkinObjetDomaine& APanneau, int AHauteurTrait)
{
    APanneau.SetNombreDomaines(ANombre);
    APanneau.SetAvecTraitSeparation(true);
    for (int i = 1; i <= APanneau.NombreDomaines(); ++i) {
        QWidget& trait = APanneau.PanelSeparateur(i);
        // Only the height changes; the separator keeps its width and is then handed back to the
        // panel.
        trait.resize(trait.width(), AHauteurTrait);
        APanneau.SetPanelSeparateur(i, trait);
    }
    APanneau.SetFontInfosMois(FonteSansStyle(APanneau.FontInfosMois(), 8));
    APanneau.SetFontNombres(FonteSansStyle(APanneau.FontNombres(), 8));
    APanneau.SetDomaineBevelInner(TBevelCut::bvNone);
    APanneau.SetDomaineBevelOuter(TBevelCut::bvNone);
    APanneau.SetInfosMois(true);
    // The handler must already be assigned when this runs, since a later assignment does not
    // enable the button again.
    if (!APanneau.SurClickBoutonCalendrier2)
        APanneau.SetBoutonCalendrier2Enabled(false);
}

void ParametrerObjetDomaineEtEditeurs(int ANombre, TSXSkinObjetDomaine& APanneau, int AHauteurTrait,
                                      TBaseXiOV* AFeriesDe)
{
    ParametrerObjetDomaine(ANombre, APanneau, AHauteurTrait);
    for (int i = 1; i <= APanneau.NombreDomaines(); ++i)
        ParametrerEditeurDomaine(APanneau.DonnerDomaine(i), AFeriesDe);
}

void AppliquerCouleursDomaine(TSXSkinCustomDomaine& AEditeur, int32_t ACouleur, TBaseXiOV* AFeriesDe,
                              const QString& ANomImage)
{
    AEditeur.SetCouleurSelection(ACouleur);
    AEditeur.SetCouleurMoisSelection(ACouleur);
    // The editor pass does not touch the two selection colours set just before it.
    ParametrerEditeurDomaine(AEditeur, AFeriesDe);
    if (!ANomImage.isEmpty())
        AEditeur.SetImageBoutonEdition(ANomImage);
}

void AppliquerCouleursObjetDomaine(int ANombre, TSXSkinObjetDomaine& APanneau, int AHauteurTrait, int32_t ACouleur,
                                   TBaseXiOV* AFeriesDe, const QString& ANomImage)
{
    ParametrerObjetDomaine(ANombre, APanneau, AHauteurTrait);
    for (int i = 1; i <= APanneau.NombreDomaines(); ++i)
        AppliquerCouleursDomaine(APanneau.DonnerDomaine(i), ACouleur, AFeriesDe, ANomImage);
}

void ParametrerLigneDomaine(TSXSkinObjetDomaine& APanneau, int ARang, bool AAvecTrait, int32_t ACouleur,
                            TBaseXiOV* AFeriesDe, const QString& ANomImage)
{
    TSXSkinCustomDomaine* editeur = EditeurDeRang(APanneau, ARang);
    // A rank of -1 from the table ends here, so an absent row needs no test by the caller.
    if (!editeur)
        return;
    AppliquerCouleursDomaine(*editeur, ACouleur, AFeriesDe, ANomImage);
    QWidget& trait = APanneau.PanelSeparateur(ARang);
    trait.setVisible(AAvecTrait);
    APanneau.SetPanelSeparateur(ARang, trait);
}

namespace TSingletonObjetDomaine {

void InitialiserRangDomaine(bool AvecCoursMobile)
{
    TRangDomaine& rangs = EtatObjetDomaine().Rangs;
    int32_t compteur = 0;
    for (size_t i = 0; i < rangs.size(); ++i) {
        // Skipping the entry without advancing the counter closes the gap: without mobile courses,
        // entries 0, 1, 3 and 4 receive 0, 1, 2 and 3.
        if (i == size_t(RD_Potentiel) && !AvecCoursMobile) {
            rangs[i] = -1;
            continue;
        }
        rangs[i] = compteur++;
    }
}

void InitialiserObjetDomaine(const TBaseXiOV* ABase, bool AvecPotentiel, bool AvecEditionDomaine,
                             bool AvecEditionValeur, int32_t ACouleurSelection, bool APlacementJourFerie)
{
    (void)APlacementJourFerie;
    TSXSkinObjetDomaine* panneau = ObjetDomainePrincipal();
    if (!panneau)
        return;
    // isHidden reports the panel's own flag, whereas isVisible would also be false under a hidden
    // parent. The flag is restored at the end, once the rebuild is done.
    const bool visible = !panneau->isHidden();
    panneau->setVisible(false);

    // The resource row of the previous layout is the last one.
    TypeDomaine domaine, grise, masque;
    QString libelle;
    TypeOptionCustomDomaine options = 0;
    TSXSkinCustomDomaine::TChaineEvent surValeur;
    // Must be read before the row count changes, because the resource row can move, for example
    // from 3 to 4. On a panel without rows the locals keep their defaults.
    if (TSXSkinCustomDomaine* ancien = EditeurDeRang(*panneau, panneau->NombreDomaines())) {
        domaine = ancien->Domaine();
        grise = ancien->DomaineGrise();
        masque = ancien->MaskDomaine();
        libelle = ancien->Libelle();
        options = ancien->Options();
        surValeur = ancien->SurAccederValeurCellule;
    }
    if (libelle.isEmpty())
        libelle = Txt_(CleLibelleRessource);

    ParametrerObjetDomaineEtEditeurs(AvecPotentiel ? 4 : 3, *panneau, 1, nullptr);
    panneau->resize(panneau->width(),
                    AvecPotentiel ? HauteurObjetDomaineAvecPotentiel : HauteurObjetDomaineSansPotentiel);
    // Runs after the panel has its new height, so the container can be laid out around it; an
    // empty callback is skipped.
    if (const std::function<void()>& surPre = EtatObjetDomaine().SurPreRedimensionnement)
        surPre();

    QStringList libelles{Txt_(CleLibellePeriodeActive)};
    if (AvecPotentiel)
        libelles << Txt_(CleLibellePotentiel);
    // Labels go in row order from row 1 and must agree with the table: active period, potential if
    // present, course, resource.
    libelles << Txt_(CleLibelleCours) << libelle;
    panneau->SetLibelleDomaines(libelles);

    // With a table built for the other flag, ranks would miss: resource rank 4 on a three-row
    // panel would simply be ignored.
    const TRangDomaine& rangs = EtatObjetDomaine().Rangs;
    ParametrerLigneDomaine(*panneau, rangs[RD_Ressource], true, CouleurDomaineRessource, nullptr,
                           ImageDomaineRessource);
    ParametrerLigneDomaine(*panneau, rangs[RD_Cours], !AvecPotentiel, CouleurDomaineCours, nullptr, ImageDomaineCours);
    if (AvecPotentiel)
        ParametrerLigneDomaine(*panneau, rangs[RD_Potentiel], true, CouleurDomainePotentiel, nullptr,
                               ImageDomainePotentiel);
    ParametrerLigneDomaine(*panneau, rangs[RD_PeriodeActive], false, ACouleurSelection, nullptr,
                           ImageDomainePeriodeActive);

    // Leaves the rows disabled; nothing further down enables them again.
    for (int32_t entree : {RD_Ressource, RD_Cours, RD_Potentiel, RD_PeriodeActive}) {
        if (entree == RD_Potentiel && !AvecPotentiel)
            continue;
        if (TSXSkinCustomDomaine* e = EditeurDeLEntree(*panneau, entree))
            e->setEnabled(false);
    }

    if (TSXSkinCustomDomaine* periode = EditeurDeLEntree(*panneau, RD_PeriodeActive)) {
        // Adds one option to those already set, unlike the resource row below, whose options are
        // replaced by the saved ones.
        periode->SetOptions(periode->Options() | Ocd_Nombres);
        periode->SetDomaine(DomainePlein);
        periode->SetCouleurPoliceFerie(CouleurPoliceFeriePeriodeActive);
    }
    if (TSXSkinCustomDomaine* cours = EditeurDeLEntree(*panneau, RD_Cours)) {
        cours->SetEditionDomaine(AvecEditionDomaine);
        cours->SetEditionValeur(AvecEditionValeur);
        cours->SetValeurMaximale(-1);
    }
    // Puts the saved content on the row that now holds the resource, whatever its former rank.
    if (TSXSkinCustomDomaine* ressource = EditeurDeLEntree(*panneau, RD_Ressource)) {
        ressource->SetDomaine(domaine);
        ressource->SetDomaineGrise(grise);
        ressource->SetMaskDomaine(masque);
        ressource->SetOptions(options);
        ressource->SurAccederValeurCellule = surValeur;
    }

    const INetBase* net = ABase ? NetBaseDeLaBase(*ABase) : nullptr;
    // The first day is written only when the base has time parameters and its net base reports
    // itself loaded; otherwise the panel's text stays.
    if (ABase && ABase->ParametresTemps() && net && net->GetEstChargee())
        panneau->SetPremierJourTexte(DateToStr(ABase->ParametresTemps()->PremiereDate(), FormatSettingsFrancais()));
    panneau->SetSur1Chiffre(false);
    panneau->setVisible(visible);
}

void ReinialiserLibellesTitres()
{
    TSXSkinObjetDomaine* panneau = ObjetDomainePrincipal();
    if (!panneau)
        return;
    QStringList libelles{Txt_(CleLibellePeriodeActive)};
    // The number of labels already installed tells whether the potential row exists, so neither
    // the flag nor the table is needed.
    if (panneau->LibelleDomaines().size() == 4)
        libelles << Txt_(CleLibellePotentiel);
    libelles << Txt_(CleLibelleCours) << Txt_(CleLibelleRessource);
    panneau->SetLibelleDomaines(libelles);
}

} // namespace TSingletonObjetDomaine

} // namespace orv
