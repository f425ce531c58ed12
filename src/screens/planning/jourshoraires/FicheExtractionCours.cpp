#include "screens/planning/jourshoraires/FicheExtractionCours.h"

#include "screens/planning/jourshoraires/ExtractionCoursSelonCriteres.h"
#include "screens/planning/jourshoraires/PreparerGrilleJoursHoraires.h"
#include "screens/planning/jourshoraires/RectangleGlisse.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/socle/MessageOzm.h"
#include "rules/extraction/CriteresExtractionCours.h"
#include "rules/extraction/ModeExtraction.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orv {

namespace {

// The colour of a chosen time range.
const QColor CouleurPlageExtraction(Qt::blue);

QString Txt(const char16_t* ACle, const char* ADefaut)
{
    return TxtOuDefaut(QStringView(ACle), QString::fromUtf8(ADefaut));
}

} // namespace

struct TFicheExtractionCours::TImpl
{
    TImpl(TFicheExtractionCours& AFiche, TContexteFicheExtractionCours& AContexte) : Fiche(AFiche), Contexte(AContexte) {}

    TFicheExtractionCours& Fiche;
    TContexteFicheExtractionCours& Contexte;
    QHash<QString, QWidget*> Controles;
    TSXCustomGrille* Grille = nullptr;
    TSXSkinObjetDomaine* DomaineExtraction = nullptr;
    QSpinBox* EditAuMoinsUnProf = nullptr;
    QSpinBox* EditAuMoinsUneClasse = nullptr;
    TypeDomaine Domaine;

    TypeOccupation GrilleInitiale;
    TRectangleGlisse Rectangle;
    bool Dragging = false;
    bool Ajout = false;
    bool IgnorerClicSurCheckBoxFixe = false;
    bool IgnorerClicSurCheckBoxVari = false;

    template <class T>
    T* Creer(const char* ANom, QWidget* AParent)
    {
        auto* c = std::make_unique<T>(AParent).release(); // owned by its parent
        c->setObjectName(QString::fromLatin1(ANom));
        Controles.insert(c->objectName(), c);
        return c;
    }
    TSXSkinCheckBox* Case(const char* ANom, const QString& ATexte, QWidget* AParent, QLayout* ALayout)
    {
        auto* c = Creer<TSXSkinCheckBox>(ANom, AParent);
        c->SetCaption(ATexte);
        c->setMinimumSize(170, 17);
        ALayout->addWidget(c);
        return c;
    }
    TSXSkinCheckBox& CB(const char* ANom) const { return *static_cast<TSXSkinCheckBox*>(Controles.value(QString::fromLatin1(ANom))); }
    TSXSkinRadioButton& RB(const char* ANom) const
    {
        return *static_cast<TSXSkinRadioButton*>(Controles.value(QString::fromLatin1(ANom)));
    }
    TSXbsSkinButton& Btn(const char* ANom) const { return *static_cast<TSXbsSkinButton*>(Controles.value(QString::fromLatin1(ANom))); }

    uint32_t PlacesParJour() const { return Contexte.Temps.PlacesParJour; }
    uint32_t PlaceDe(const TCoordonneeGrille& ACellule) const
    {
        return uint32_t(ACellule.Colonne) * PlacesParJour() + uint32_t(ACellule.Ligne);
    }
    // The chosen places: the criteria sheet's places, one bit a place of the week.
    TypeOccupation& Plages() const { return Contexte.Criteres.Fiche.DisponibilitesFiche; }
    uint32_t NombrePlaces() const { return uint32_t(Grille->ColCount()) * PlacesParJour(); }
    bool DansPlages(uint32_t APlace) const
    {
        return APlace < NombrePlaces() && APlace / 32 < Plages().size()
               && TMethodesBitSet::BitIsIncluded(Plages(), uint16_t(APlace));
    }
    void Marquer(TypeOccupation& APlages, uint32_t APlace, bool AInclure) const
    {
        if (APlace < NombrePlaces() && APlace / 32 < APlages.size())
            TMethodesBitSet::IncludeOrExcludeBit(APlages, uint16_t(APlace), AInclure);
    }

    void Construire();
    void ConstruireEtats(QVBoxLayout* ALayout);
    void ConstruirePlacement(QVBoxLayout* ALayout);
    void ConstruireGrille(QVBoxLayout* ALayout);
    void PreparerGrille();
    void Montrer();

    void CheckBoxClic();
    void CheckBoxParentClick(const char* AParent, std::initializer_list<const char*> AEnfants, bool& AGarde);
    void CheckBoxEnfantClick(const char* AParent, std::initializer_list<const char*> AEnfants, bool& AGarde);

    void GrilleMouseDown(const TCoordonneeGrille& ACellule);
    void GrilleMouseMove(const TCoordonneeGrille& ACellule);
    void GrilleMouseUp();
    void DessinerCellule(QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect);

    void StockerEtats();
    void BtnExtraireClick(int ATag);
};

void TFicheExtractionCours::TImpl::Construire()
{
    Fiche.setWindowTitle(Txt(u"EcrExtCrExtractionDesCours", "Extraction des cours"));
    auto* principal = new QHBoxLayout(&Fiche);
    auto* gauche = new QVBoxLayout;
    auto* droite = new QVBoxLayout;
    principal->addLayout(gauche);
    principal->addLayout(droite, 1);

    auto* auMoins = Creer<QGroupBox>("PanelAuMoinsUnProf", &Fiche);
    auMoins->setTitle(Txt(u"EcrExtCrCoursAyant", "Cours ayant") + QLatin1Char(' ') + Txt(u"EcrExtCrauMoins", "au moins"));
    auto* grilleAuMoins = new QGridLayout(auMoins);
    EditAuMoinsUnProf = Creer<QSpinBox>("EditAuMoinsUnProf", auMoins);
    EditAuMoinsUneClasse = Creer<QSpinBox>("EditAuMoinsUneClasse", auMoins);
    for (QSpinBox* e : {EditAuMoinsUnProf, EditAuMoinsUneClasse})
        e->setRange(0, 999);
    grilleAuMoins->addWidget(EditAuMoinsUnProf, 0, 0);
    grilleAuMoins->addWidget(new QLabel(Txt(u"EcrExtCrProfesseurs", "enseignant(s)"), auMoins), 0, 1);
    grilleAuMoins->addWidget(EditAuMoinsUneClasse, 1, 0);
    grilleAuMoins->addWidget(new QLabel(Txt(u"EcrExtCrDiplomes", "classe(s)"), auMoins), 1, 1);
    QObject::connect(EditAuMoinsUnProf, &QSpinBox::valueChanged,
                     [this](int AValeur) { Contexte.Criteres.NombreMinProfesseurs = uint32_t(AValeur); });
    QObject::connect(EditAuMoinsUneClasse, &QSpinBox::valueChanged,
                     [this](int AValeur) { Contexte.Criteres.NombreMinClasses = uint32_t(AValeur); });
    gauche->addWidget(auMoins);

    ConstruireEtats(gauche);
    ConstruirePlacement(gauche);
    gauche->addStretch(1);
    ConstruireGrille(droite);

    auto* boutons = new QHBoxLayout;
    auto* limiter = Creer<TSXSkinCheckBox>("BtnDepuisListeCrs", &Fiche);
    limiter->SetCaption(Txt(u"EcrExtCrLimiterRechercheCoursDejaExtraits", "Limiter la recherche aux cours déjà extraits"));
    limiter->setMinimumSize(300, 17);
    limiter->OnClick = [this](TSXCustomCBRB& ACase) { Contexte.Etat.LimiterAuxExtraits = ACase.Checked(); };
    boutons->addWidget(limiter, 1);
    const struct
    {
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
        int Tag;
    } actions[] = {{"BtnExtraire", u"SupConstExtraire1", "Remplacer", 0},
                   {"BtnAjouter", u"SupConstAjouter", "Ajouter", 1},
                   {"BtnEnlever", u"SupConstEnlever1", "Enlever", 2},
                   {"BtnAnnuler", u"SupConstAnnuler", "Annuler", -1}};
    for (const auto& a : actions) {
        auto* b = Creer<TSXbsSkinButton>(a.Nom, &Fiche);
        b->SetCaption(Txt(a.Cle, a.Defaut));
        b->setFixedSize(90, 25);
        const int tag = a.Tag;
        b->OnClick = [this, tag] { BtnExtraireClick(tag); };
        boutons->addWidget(b);
    }
    droite->addLayout(boutons);
}

void TFicheExtractionCours::TImpl::ConstruireEtats(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("GroupBoxEtatCours", &Fiche);
    groupe->setTitle(Txt(u"SupConstEtat_des_cours3", "Etat des cours"));
    auto* l = new QVBoxLayout(groupe);
    const struct
    {
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
    } cases[] = {{"CheckBoxPlaces", u"SupConstPlacés2", "Placés"},
                 {"CheckBoxVerouilles", u"SupConstVerrouillés2", "Verrouillés"},
                 {"CheckBoxNonPlaces", u"SupConstNon_placés3", "Non placés"},
                 {"CheckBoxEnEchec", u"SupConstEn_échec3", "En échec"},
                 {"CheckBoxNonPlacables", u"SupConstNon_plaçable3", "Non plaçables"},
                 {"CheckBoxFractionnes", u"EcrExtCrFractionnes", "Fractionnés"},
                 {"CheckBoxNonFractionnes", u"EcrExtCrNonFractionnes", "Non fractionnés"}};
    for (const auto& c : cases)
        Case(c.Nom, Txt(c.Cle, c.Defaut), groupe, l)->OnClick = [this](TSXCustomCBRB&) { CheckBoxClic(); };
    ALayout->addWidget(groupe);
}

void TFicheExtractionCours::TImpl::ConstruirePlacement(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("GroupBoxProprietesPlacement", &Fiche);
    groupe->setTitle(Txt(u"SupConstPropriétés_de_placement5", "Propriétés de placement"));
    auto* l = new QVBoxLayout(groupe);
    auto* fixe = Case("CheckBoxFixe", Txt(u"SupConstPlace_fixe2", "Place fixe"), groupe, l);
    Case("CheckBoxFixeMobiles", Txt(u"SupConstSéances_mobiles3", "Séances mobiles"), groupe, l);
    Case("CheckBoxFixeDetermines", Txt(u"SupConstSéances_non_mobiles4", "Séances non mobiles"), groupe, l);
    auto* variable = Case("CheckBoxVariable", Txt(u"SupConstPlace_variable2", "Place variable"), groupe, l);
    Case("CheckBoxVariableMobiles", Txt(u"SupConstSéances_mobiles3", "Séances mobiles"), groupe, l);
    Case("CheckBoxVariableCumulables", Txt(u"SupConstSéances_cumulables3", "Séances cumulables"), groupe, l);
    Case("CheckBoxVariableDetermines", Txt(u"EcrExtCrVariableDetermines", "Séances déterminées"), groupe, l);
    for (const char* enfant :
         {"CheckBoxFixeMobiles", "CheckBoxFixeDetermines", "CheckBoxVariableMobiles", "CheckBoxVariableCumulables",
          "CheckBoxVariableDetermines"})
        CB(enfant).setContentsMargins(16, 0, 0, 0);
    fixe->SetAllowGrayed(true);
    variable->SetAllowGrayed(true);
    fixe->OnClick = [this](TSXCustomCBRB&) {
        CheckBoxParentClick("CheckBoxFixe", {"CheckBoxFixeMobiles", "CheckBoxFixeDetermines"}, IgnorerClicSurCheckBoxFixe);
    };
    for (const char* enfant : {"CheckBoxFixeMobiles", "CheckBoxFixeDetermines"})
        CB(enfant).OnClick = [this](TSXCustomCBRB&) {
            CheckBoxEnfantClick("CheckBoxFixe", {"CheckBoxFixeMobiles", "CheckBoxFixeDetermines"}, IgnorerClicSurCheckBoxFixe);
        };
    variable->OnClick = [this](TSXCustomCBRB&) {
        CheckBoxParentClick("CheckBoxVariable",
                            {"CheckBoxVariableMobiles", "CheckBoxVariableCumulables", "CheckBoxVariableDetermines"},
                            IgnorerClicSurCheckBoxVari);
    };
    for (const char* enfant : {"CheckBoxVariableMobiles", "CheckBoxVariableCumulables", "CheckBoxVariableDetermines"})
        CB(enfant).OnClick = [this](TSXCustomCBRB&) {
            CheckBoxEnfantClick("CheckBoxVariable",
                                {"CheckBoxVariableMobiles", "CheckBoxVariableCumulables", "CheckBoxVariableDetermines"},
                                IgnorerClicSurCheckBoxVari);
        };
    ALayout->addWidget(groupe);
}

void TFicheExtractionCours::TImpl::ConstruireGrille(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("LabelChoixPlages", &Fiche);
    groupe->setTitle(Txt(u"EcrExtCrChoixPlage", "Choix des plages horaires"));
    auto* l = new QVBoxLayout(groupe);
    Grille = Creer<TSXCustomGrille>("GrilleExtraction", groupe);
    Grille->setMinimumSize(420, 300);
    l->addWidget(Grille, 1);
    auto* radios = new QHBoxLayout;
    auto* chevauchant = Creer<TSXSkinRadioButton>("RBChevauchantPlage", groupe);
    chevauchant->SetCaption(Txt(u"EcrExtCrCoursChevauchantPlage", "Cours chevauchant la plage"));
    auto* dans = Creer<TSXSkinRadioButton>("RBDansPlage", groupe);
    dans->SetCaption(Txt(u"EcrExtCrCoursDansLaPlage", "Cours dans la plage"));
    for (TSXSkinRadioButton* r : {chevauchant, dans}) {
        r->setMinimumSize(200, 17);
        radios->addWidget(r);
    }
    l->addLayout(radios);
    ALayout->addWidget(groupe, 1);

    // The weeks of the extraction: a change lays the range grid out again for them.
    DomaineExtraction = Creer<TSXSkinObjetDomaine>("DomaineExtraction", &Fiche);
    DomaineExtraction->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    DomaineExtraction->SetNombreDomaines(1);
    DomaineExtraction->DonnerDomaine(1).SetLibelle(Txt(u"SupConstPériode2", "Période") + QStringLiteral(" :"));
    DomaineExtraction->setMinimumHeight(40);
    DomaineExtraction->SurPostModificationDomaine = [this](TSXSkinObjetDomaine&, int32_t) {
        Domaine = DomaineExtraction->DonnerDomaine(1).Domaine();
        PreparerGrille();
    };
    ALayout->addWidget(DomaineExtraction);

    Grille->OnDrawCell = [this](TCustomGrille&, QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect) {
        DessinerCellule(APeintre, AColonne, ALigne, ARect);
    };
    Grille->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton ABouton, Qt::KeyboardModifiers, const QPoint&,
                                        const TCoordonneeGrille& ACellule) {
        if (ABouton == Qt::LeftButton)
            GrilleMouseDown(ACellule);
    };
    Grille->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&,
                                        const TCoordonneeGrille& ACellule) { GrilleMouseMove(ACellule); };
    Grille->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&,
                                      const TCoordonneeGrille&) { GrilleMouseUp(); };
}

void TFicheExtractionCours::TImpl::PreparerGrille()
{
    const TypeEnsembleJoursOV jours = Contexte.Temps.JoursOuvres.Valeur();
    PreparerGrilleJoursHoraires(*Grille, Contexte.Temps, Domaine, PlacesParJour(), jours);
    const size_t mots = size_t(NombreMotsBitSet(int32_t(NombrePlaces())));
    if (Plages().size() < mots)
        Plages().resize(mots);
    Grille->InvalidateGrille();
}

void TFicheExtractionCours::TImpl::Montrer()
{
    GrilleInitiale.clear();
    Dragging = false;
    CB("BtnDepuisListeCrs").InitialiserChecked(false);
    Contexte.Etat.LimiterAuxExtraits = false;
    EditAuMoinsUnProf->setValue(0);
    EditAuMoinsUneClasse->setValue(0);
    Contexte.Criteres.SousFamillesChoisies.clear();
    Contexte.Criteres.TypologiesChoisies.clear();
    Contexte.Criteres.RegroupementsChoisis.clear();
    RB("RBChevauchantPlage").setEnabled(false);
    RB("RBDansPlage").setEnabled(false);
    RB("RBDansPlage").SetChecked(Contexte.Criteres.EntierementDansPlage);
    RB("RBChevauchantPlage").SetChecked(!Contexte.Criteres.EntierementDansPlage);
    // The ranges start empty at each showing, over the display weeks.
    Domaine = Contexte.DomaineAffichage;
    DomaineExtraction->DonnerDomaine(1).SetDomaine(Domaine);
    DomaineExtraction->DonnerDomaine(1).SetDomaineGrise(Contexte.SemainesVerrouillees);
    Plages().clear();
    PreparerGrille();
    Contexte.Criteres.NombreMinProfesseurs = 0;
    Contexte.Criteres.NombreMinClasses = 0;
    // Without an extraction to run, the actions would do nothing: they stay disabled.
    for (const char* b : {"BtnExtraire", "BtnAjouter", "BtnEnlever"})
        Btn(b).setEnabled(Contexte.Extraction != nullptr);
}

void TFicheExtractionCours::TImpl::CheckBoxClic()
{
    if (CB("CheckBoxPlaces").Checked() || CB("CheckBoxVerouilles").Checked())
        return;
    TMethodesBitSet::Clear(Plages());
    Grille->InvalidateGrille();
}

void TFicheExtractionCours::TImpl::CheckBoxParentClick(const char* AParent, std::initializer_list<const char*> AEnfants,
                                                       bool& AGarde)
{
    if (AGarde)
        return;
    AGarde = true;
    TSXSkinCheckBox& parent = CB(AParent);
    bool unEnfantCoche = false;
    for (const char* e : AEnfants)
        unEnfantCoche = unEnfantCoche || CB(e).Checked();
    // Grey means "some children"; without any checked child the click checks the box instead.
    if (parent.State() == TCheckBoxState::cbGrayed && !unEnfantCoche)
        parent.SetState(TCheckBoxState::cbChecked);
    if (parent.State() != TCheckBoxState::cbGrayed)
        for (const char* e : AEnfants)
            CB(e).SetChecked(parent.State() == TCheckBoxState::cbChecked);
    AGarde = false;
}

void TFicheExtractionCours::TImpl::CheckBoxEnfantClick(const char* AParent, std::initializer_list<const char*> AEnfants,
                                                       bool& AGarde)
{
    if (AGarde)
        return;
    AGarde = true;
    size_t coches = 0;
    for (const char* e : AEnfants)
        coches += CB(e).Checked() ? 1 : 0;
    CB(AParent).SetState(coches == 0               ? TCheckBoxState::cbUnchecked
                         : coches == AEnfants.size() ? TCheckBoxState::cbChecked
                                                     : TCheckBoxState::cbGrayed);
    AGarde = false;
}

void TFicheExtractionCours::TImpl::GrilleMouseDown(const TCoordonneeGrille& ACellule)
{
    if (ACellule.Colonne < 0 || ACellule.Ligne < 0 || PlaceDe(ACellule) >= NombrePlaces())
        return;
    Dragging = true;
    Rectangle.Commencer(ACellule);
    Ajout = !DansPlages(PlaceDe(ACellule));
    // Ranges only concern placed or locked courses: drawing one brings both states back.
    if (!CB("CheckBoxPlaces").Checked() && !CB("CheckBoxVerouilles").Checked()) {
        CB("CheckBoxPlaces").SetChecked(true);
        CB("CheckBoxVerouilles").SetChecked(true);
    }
    GrilleInitiale = Plages();
    GrilleMouseMove(ACellule);
}

void TFicheExtractionCours::TImpl::GrilleMouseMove(const TCoordonneeGrille& ACellule)
{
    if (!Dragging)
        return;
    const TCoordonneeGrille borne{std::clamp(ACellule.Colonne, 0, Grille->ColCount() - 1),
                                  std::clamp(ACellule.Ligne, 0, Grille->RowCount() - 1)};
    const TRectangleGrille ancien = Rectangle.Rectangle();
    if (!Rectangle.Deplacer(borne))
        return;
    Plages() = GrilleInitiale;
    const TRectangleGrille r = Rectangle.Rectangle();
    for (int c = r.HautGauche.Colonne; c <= r.BasDroite.Colonne; ++c)
        for (int l = r.HautGauche.Ligne; l <= r.BasDroite.Ligne; ++l)
            Marquer(Plages(), PlaceDe({c, l}), Ajout);
    Grille->InvalidateGrilleRect(TRectangleGlisse::Union(ancien, r));
}

void TFicheExtractionCours::TImpl::GrilleMouseUp()
{
    if (!Dragging)
        return;
    Dragging = false;
    const bool avecPlages = !TMethodesBitSet::IsEmpty(Plages());
    RB("RBChevauchantPlage").setEnabled(avecPlages);
    RB("RBDansPlage").setEnabled(avecPlages);
}

void TFicheExtractionCours::TImpl::DessinerCellule(QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect)
{
    APeintre.fillRect(ARect, DansPlages(PlaceDe({AColonne, ALigne})) ? CouleurPlageExtraction : Grille->GrilleColor());
}

void TFicheExtractionCours::TImpl::StockerEtats()
{
    TCriteresExtractionCours& c = Contexte.Criteres;
    const bool aucunEtat = !CB("CheckBoxPlaces").Checked() && !CB("CheckBoxVerouilles").Checked()
                           && !CB("CheckBoxNonPlaces").Checked() && !CB("CheckBoxEnEchec").Checked()
                           && !CB("CheckBoxNonPlacables").Checked();
    c.AvecVerrouilles = aucunEtat || CB("CheckBoxVerouilles").Checked();
    c.AvecPlaces = aucunEtat || CB("CheckBoxPlaces").Checked();
    c.AvecNonPlaces = aucunEtat || CB("CheckBoxNonPlaces").Checked();
    c.AvecNonPlacables = aucunEtat || CB("CheckBoxNonPlacables").Checked();
    c.AvecEnEchec = aucunEtat || CB("CheckBoxEnEchec").Checked();
    const bool aucunFractionnement = !CB("CheckBoxFractionnes").Checked() && !CB("CheckBoxNonFractionnes").Checked();
    c.AvecFractionnes = aucunFractionnement || CB("CheckBoxFractionnes").Checked();
    c.AvecNonFractionnes = aucunFractionnement || CB("CheckBoxNonFractionnes").Checked();
    c.SansFiltrePlacement = CB("CheckBoxFixe").State() == TCheckBoxState::cbUnchecked
                            && CB("CheckBoxVariable").State() == TCheckBoxState::cbUnchecked;
    const bool toutes = c.SansFiltrePlacement;
    c.FixeNonMobiles = toutes || CB("CheckBoxFixeDetermines").Checked();
    c.FixeMobiles = toutes || CB("CheckBoxFixeMobiles").Checked();
    c.VariableDetermines = toutes || CB("CheckBoxVariableDetermines").Checked();
    c.VariableMobiles = toutes || CB("CheckBoxVariableMobiles").Checked();
    c.VariableCumulables = toutes || CB("CheckBoxVariableCumulables").Checked();
}

void TFicheExtractionCours::TImpl::BtnExtraireClick(int ATag)
{
    StockerEtats();
    if (ATag < 0) {
        Fiche.reject();
        return;
    }
    for (const char* b : {"BtnExtraire", "BtnAjouter", "BtnEnlever"})
        Btn(b).setEnabled(false);
    TCriteresExtractionCours& c = Contexte.Criteres;
    DefinirModeExtraction(Contexte.Etat, ATag);
    c.AvecFamilles = !c.SousFamillesChoisies.empty();
    c.AvecTypologies = !c.TypologiesChoisies.empty();
    c.AvecRegroupements = !c.RegroupementsChoisis.empty();
    c.DomaineExtraction = Domaine;
    c.EntierementDansPlage = RB("RBDansPlage").Checked();

    // Weeks outside the display: the user may widen the display to see what is extracted; a
    // refusal still extracts, the display weeks unchanged.
    const TypeDomaine dehors(Domaine.Masquee() & ~Contexte.DomaineAffichage.Masquee());
    if (!dehors.EstVide()) {
        const int32_t r = OzmMessage(true,
                                     Txt(u"EcrExtCrConfirmationPeriode",
                                         "La période d'extraction déborde de la période affichée. "
                                         "Voulez-vous étendre la période affichée ?"),
                                     QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo);
        if (r == mrYes) {
            Contexte.DomaineAffichage = TypeDomaine(Contexte.DomaineAffichage.Masquee() | Domaine.Masquee());
            if (Contexte.ChangerDomaineAffichage)
                Contexte.ChangerDomaineAffichage(Contexte.DomaineAffichage);
        }
    }
    if (Contexte.Extraction)
        Contexte.Extraction->ExtraireCoursSelonCriteres(Contexte.Etat, c);
    Fiche.accept();
    if (Contexte.ApresExtraction)
        Contexte.ApresExtraction();
}

TFicheExtractionCours::TFicheExtractionCours(TContexteFicheExtractionCours& AContexte, QWidget* AParent)
    : QDialog(AParent), F(std::make_unique<TImpl>(*this, AContexte))
{
    setObjectName(QStringLiteral("FicheExtractionCours"));
    F->Construire();
    F->Domaine = AContexte.DomaineAffichage;
    F->PreparerGrille();
}

TFicheExtractionCours::~TFicheExtractionCours() = default;

TypeDomaine TFicheExtractionCours::DomaineExtraction() const
{
    return F->Domaine;
}

void TFicheExtractionCours::SetDomaineExtraction(const TypeDomaine& ADomaine)
{
    F->Domaine = ADomaine;
    F->DomaineExtraction->DonnerDomaine(1).SetDomaine(ADomaine);
    F->PreparerGrille();
}

TSXCustomGrille& TFicheExtractionCours::GrilleExtraction() const
{
    return *F->Grille;
}

TSXSkinCheckBox& TFicheExtractionCours::CheckBox(const char* ANom) const
{
    return F->CB(ANom);
}

TSXSkinRadioButton& TFicheExtractionCours::RBDansPlage() const
{
    return F->RB("RBDansPlage");
}

TSXSkinRadioButton& TFicheExtractionCours::RBChevauchantPlage() const
{
    return F->RB("RBChevauchantPlage");
}

TSXbsSkinButton& TFicheExtractionCours::Bouton(const char* ANom) const
{
    return F->Btn(ANom);
}

QWidget& TFicheExtractionCours::Controle(const char* ANom) const
{
    return *F->Controles.value(QString::fromLatin1(ANom));
}

void TFicheExtractionCours::showEvent(QShowEvent* AEvenement)
{
    F->Montrer();
    QDialog::showEvent(AEvenement);
}

void OuvrirExtractionCours(TContexteFicheExtractionCours& AContexte, QWidget* AParent)
{
    TFicheExtractionCours fiche(AContexte, AParent);
    fiche.exec();
}

} // namespace orv
