#include "printing/emplois/FicheImpressionEmploi.h"

#include "printing/emplois/MondeImpressionEmploi.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/apercu/LancerApercu.h"
#include "printing/blocs/RepartiteurBloc.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cadres/FrameImpGrilleDisposition.h"
#include "printing/cadres/FrameImpGrillePage.h"
#include "printing/cadres/FrameImpGrillePresentation.h"
#include "printing/cadres/PlagesGrilleImp.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/communs/ConvertisseurGenreImp.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/ical/dialogues/FrameImpDomaine.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/publicationhtml/CiblePublicationHTMLEmploi.h"
#include "printing/publicationhtml/MondePublicationHTML.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/rapport/RapportOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "users/base/DroitsFonctionnels.h"
#include "values/conteneurs/TableauIndices.h"

#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>

#include <exception>

namespace orv {

namespace {

using TGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;

constexpr int LargeurFiche = 768;
constexpr int HauteurFiche = 680;

const QString CleOnglet = QStringLiteral("NumeroOngletFiche");
const QString CleChoixDonnees = QStringLiteral("ChoixDonnees");

template <class TControle>
TControle* Controle(QWidget* AParent, const char* ANom, const QRect& AGeometrie)
{
    TControle* c = FairePossede<TControle>(AParent).release();
    c->setObjectName(QString::fromLatin1(ANom));
    c->setGeometry(AGeometrie);
    return c;
}

TSXSkinCheckBox* Case(QWidget* AParent, const char* ANom, const QString& ACaption, int AX, int AY, int ALargeur = 300)
{
    auto* c = Controle<TSXSkinCheckBox>(AParent, ANom, QRect(AX, AY, ALargeur, 20));
    c->SetCaption(ACaption);
    return c;
}

TSXSkinRadioButton* Radio(QWidget* AParent, const char* ANom, const QString& ACaption, int AX, int AY,
                          int ALargeur = 300)
{
    auto* r = Controle<TSXSkinRadioButton>(AParent, ANom, QRect(AX, AY, ALargeur, 20));
    r->SetCaption(ACaption);
    return r;
}

TSXSkinGroupBox* Groupe(QWidget* AParent, const char* ANom, const QString& ACaption, const QRect& AGeometrie)
{
    auto* g = Controle<TSXSkinGroupBox>(AParent, ANom, AGeometrie);
    g->SetCaption(QLatin1Char(' ') + ACaption + QLatin1Char(' '));
    return g;
}

// A frame's panel lent to one of the dialog's groups.
void Preter(QWidget* APanneau, QWidget* AGroupe)
{
    if (!APanneau || !AGroupe)
        return;
    APanneau->setParent(AGroupe);
    APanneau->move(6, 18);
    APanneau->show();
}

// The resource genre of the grids a print genre prints.
TypeGenreRessourceGrille GenreGrille(TypeGenreRessourceGrilleImp AGenre)
{
    return TConvertisseurGenreImp::GenreImpToGenreRessourceGrille(AGenre);
}

QString TitreFenetre(TypeGenreListe AGenre, bool AHTML)
{
    if (AHTML)
        return TxtOuDefaut(u"EcrImpressionEmploiHTMLTitreFenetreOzm", QStringLiteral("Publication des emplois du temps"));
    switch (AGenre) {
    case TypeGenreListe::GL_Professeur:
        return TxtOuDefaut(u"EcrImpressionEmploiTitreFenetreOzmEnseignants",
                           QStringLiteral("Impression des emplois du temps des enseignants"));
    case TypeGenreListe::GL_Classe:
        return TxtOuDefaut(u"EcrImpressionEmploiTitreFenetreOzmDiplomes",
                           QStringLiteral("Impression des emplois du temps des promotions"));
    case TypeGenreListe::GL_Eleve:
        return TxtOuDefaut(u"EcrImpressionEmploiTitreFenetreOzmEleves",
                           QStringLiteral("Impression des emplois du temps des étudiants"));
    case TypeGenreListe::GL_Groupe:
        return TxtOuDefaut(u"EcrImpressionEmploiTitreFenetreOzmRegroupements",
                           QStringLiteral("Impression des emplois du temps des regroupements"));
    case TypeGenreListe::GL_Salle:
        return TxtOuDefaut(u"EcrImpressionEmploiTitreFenetreOzmSalles",
                           QStringLiteral("Impression des emplois du temps des salles"));
    default:
        return TxtOuDefaut(u"EcrImpressionEmploiTitreFenetreOzm", QStringLiteral("Impression des emplois du temps"));
    }
}

} // namespace

TFicheImpressionEmploi::TFicheImpressionEmploi(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde), FBase(ABase), FGenreListe(AMonde.GenreListeCourant())
{
    setObjectName(QStringLiteral("FicheImpressionEmploi"));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { hide(); };
    SetCaption(TxtOuDefaut(u"SupConstImpression", QStringLiteral("Impression")));
    Construire();
    // Nothing to print: no lists yet, or no resource of the list's genre in the base (a course
    // grid prints the resource it shows, which this version does not hand the dialog).
    IListesImpression* listes = FMonde.Listes();
    if (listes)
        FDecompte = std::make_unique<TDecompteImp>(FBase, *listes);
    if (!FDecompte || FGenreListe == TypeGenreListe::GL_Cours || FGenreListe == TypeGenreListe::GL_DemandeReservation ||
        FDecompte->NombreRessourcesTotal(FGenreListe) == 0)
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

TFicheImpressionEmploi::~TFicheImpressionEmploi()
{
    // The targets refer to the report: they go first.
    FCibles.reset();
    FRapport.reset();
}

TOptionsImprimableEmploi& TFicheImpressionEmploi::OptionsEmploi() const
{
    return FImprimableEmploi->OptionsEmploi();
}

TypeCibleRapport TFicheImpressionEmploi::CibleCourante() const
{
    return FFrameCible->CibleCourante();
}

void TFicheImpressionEmploi::Construire()
{
    QWidget* client = Client();
    GroupBoxCible = Groupe(client, "GroupBoxCible", TxtOuDefaut(u"SupImpressionSortie", QStringLiteral("Sortie")),
                           QRect(8, 4, 752, 118));
    FFrameCible = FairePossede<TFrameImpGrilleCible>(GroupBoxCible).release();
    FFrameCible->setGeometry(4, 16, 744, 98);

    GroupBoxChoixDonnees =
        Groupe(client, "GroupBoxChoixDonnees",
               TxtOuDefaut(u"EcrImpressionEmploiRessourcesAImprimer", QStringLiteral("Ressources à imprimer")),
               QRect(8, 126, 752, 62));
    FFrameChoixDonnees = FairePossede<TFrameImpGrilleChoixDonnees>(GroupBoxChoixDonnees).release();
    FFrameChoixDonnees->setGeometry(4, 16, 744, 42);

    GroupBoxParSemaine = Groupe(
        client, "GroupBoxParSemaine",
        TxtOuDefaut(u"EcrImpressionEmploiDefinitionPeriodeImpression", QStringLiteral("Définition de la période d'impression")),
        QRect(8, 192, 752, 70));
    FFrameDomaine = FairePossede<TFrameImpDomaine>(FMonde, GroupBoxParSemaine).release();
    FFrameDomaine->setGeometry(4, 16, 744, 50);

    PageControl1 = Controle<TSXbsSkinPageControl>(client, "PageControl1", QRect(8, 268, 560, 366));
    Page = FairePossede<QWidget>().release();
    Contenu = FairePossede<QWidget>().release();
    Disposition = FairePossede<QWidget>().release();
    Presentation = FairePossede<QWidget>().release();
    PageControl1->addTab(Page, TxtOuDefaut(u"SupConstPage1", QStringLiteral("Page")));
    PageControl1->addTab(Contenu, TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu")));
    PageControl1->addTab(Disposition, TxtOuDefaut(u"SupImpressionDisposition", QStringLiteral("Disposition")));
    PageControl1->addTab(Presentation, TxtOuDefaut(u"EcrImpressionEmploiPresentation", QStringLiteral("Présentation")));
    FFramePage = FairePossede<TFrameImpGrillePage>(Page).release();
    FFramePage->setGeometry(0, 0, 556, 340);
    ConstruirePageContenu();
    ConstruirePageDisposition();
    ConstruirePagePresentation();

    Visualisation1 = Controle<TSXSkinImpressionPrevi>(client, "Visualisation1", QRect(576, 290, 184, 250));

    const int yBoutons = HauteurFiche - 36;
    ButtonImprimer = Controle<TSXbsSkinButton>(client, "ButtonImprimer", QRect(478, yBoutons, 90, 26));
    ButtonImprimer->SetCaption(TxtOuDefaut(u"SupConstImprimer1", QStringLiteral("Imprimer")));
    ButtonImprimer->OnClick = [this] { ApercuOuImprimer(false); };
    ButtonApercu = Controle<TSXbsSkinButton>(client, "ButtonApercu", QRect(574, yBoutons, 90, 26));
    ButtonApercu->SetCaption(TxtOuDefaut(u"SupConstAperçu2", QStringLiteral("Aperçu")));
    ButtonApercu->OnClick = [this] { ApercuOuImprimer(true); };
    ButtonFermer = Controle<TSXbsSkinButton>(client, "ButtonFermer", QRect(670, yBoutons, 90, 26));
    ButtonFermer->SetCaption(TxtOuDefaut(u"SupConstFermer", QStringLiteral("Fermer")));
    ButtonFermer->SetCancel(true);
    ButtonFermer->OnClick = [this] { hide(); };
    resize(LargeurFiche + 2 * BorderWidth(), HauteurFiche + height() - client->height());
}

void TFicheImpressionEmploi::ConstruirePageContenu()
{
    const QString indispo = TxtOuDefaut(u"SupConstIndisponibilités2", QStringLiteral("Indisponibilités"));
    CheckBoxIndispo = Case(Contenu, "CheckBoxIndispo", indispo + QStringLiteral(" (--)"), 10, 10, 200);
    CheckBoxIndispo->OnClick = [this](TSXCustomCBRB& ACase) {
        auto& d = OptionsEmploi().RenduGrille.Disponibilites;
        d = ACase.Checked() ? uint8_t(d | BitEnsembleImp(impIndisponibilite))
                            : uint8_t(d & ~BitEnsembleImp(impIndisponibilite));
    };
    CheckBoxVoeux = Case(Contenu, "CheckBoxVoeux", TxtOuDefaut(u"SupConstVoeux1", QStringLiteral("Voeux")) + QStringLiteral(" (++)"),
                         220, 10, 200);
    CheckBoxVoeux->OnClick = [this](TSXCustomCBRB& ACase) {
        auto& d = OptionsEmploi().RenduGrille.Disponibilites;
        d = ACase.Checked() ? uint8_t(d | BitEnsembleImp(impVoeu)) : uint8_t(d & ~BitEnsembleImp(impVoeu));
    };
    auto* labelDiplome =
        Controle<QLabel>(Contenu, "LabelPourUnDiplome", QRect(10, 44, 200, 18));
    labelDiplome->setText(TxtOuDefaut(u"EcrImpressionEmploiPourDiplome", QStringLiteral("Pour un diplôme :")));
    const auto filtre = [this](TSXCustomCBRB&) { FiltreDepuisCases(); };
    CheckBoxPourDiplomeCoursDiplome = Case(Contenu, "CheckBoxPourDiplomeCoursDiplome",
                                           TxtOuDefaut(u"EcrImpressionEmploiCoursDiplome", QStringLiteral("Cours du diplôme")),
                                           20, 64);
    CheckBoxPourDiplomeCoursTD = Case(Contenu, "CheckBoxPourDiplomeCoursTD",
                                      TxtOuDefaut(u"EcrImpressionEmploiCoursTD", QStringLiteral("Cours des TD")), 20, 86);
    CheckBoxPourDiplomeCoursOptions = Case(Contenu, "CheckBoxPourDiplomeCoursOptions",
                                           TxtOuDefaut(u"EcrImpressionEmploiCoursOptions", QStringLiteral("Cours des options")),
                                           20, 108);
    CheckBoxRegrouperRessourcesMemeDiplome =
        Case(Contenu, "CheckBoxRegrouperRessourcesMemeDiplome",
             TxtOuDefaut(u"EcrImpressionEmploiRegrouperRessource", QStringLiteral("Regrouper par diplôme")), 10, 140);
    for (TSXSkinCheckBox* c : {CheckBoxPourDiplomeCoursDiplome, CheckBoxPourDiplomeCoursTD, CheckBoxPourDiplomeCoursOptions,
                               CheckBoxRegrouperRessourcesMemeDiplome})
        c->OnClick = filtre;
    CBIgnorerCalendrierVide = Case(Contenu, "CBIgnorerCalendrierVide",
                                   QStringLiteral("Ne pas générer d'iCal si l'emploi du temps est vide"), 10, 172, 500);
    CBIgnorerCalendrierVide->OnClick = [this](TSXCustomCBRB& ACase) { OptionsEmploi().IgnorerCalendrierVide = ACase.Checked(); };
}

void TFicheImpressionEmploi::ConstruirePageDisposition()
{
    GroupBoxAxes = Groupe(Disposition, "GroupBoxAxes",
                          TxtOuDefaut(u"EcrImpressionEmploiDefinitionAxes", QStringLiteral("Définition des axes")),
                          QRect(4, 4, 270, 110));
    GroupBoxOrientation = Groupe(Disposition, "GroupBoxOrientation",
                                 TxtOuDefaut(u"SupConstOrientation1", QStringLiteral("Orientation")), QRect(280, 4, 270, 56));
    GroupBoxPlageAImprimer = Groupe(Disposition, "GroupBoxPlageAImprimer",
                                    TxtOuDefaut(u"EcrImpressionEmploiPlagesAImprimer", QStringLiteral("Plages à imprimer")),
                                    QRect(280, 62, 270, 76));
    FFrameDisposition = FairePossede<TFrameImpGrilleDisposition>(Disposition).release();
    FFrameDisposition->hide();
    CheckBoxPlagesUtiles =
        Case(Disposition, "CheckBoxPlagesUtiles",
             TxtOuDefaut(u"EcrImpressionEmploiIgnorerLesPlagesSansCours", QStringLiteral("Ignorer les plages sans cours")), 284,
             140, 260);
    CheckBoxPlagesUtiles->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().RenduGrille.SeulementHorairesUtiles = ACase.Checked();
    };

    GroupBoxDispoBlocs = Groupe(Disposition, "GroupBoxDispoBlocs",
                                TxtOuDefaut(u"EcrImpressionEmploiOzmAImprimer", QStringLiteral("Emplois du temps à imprimer")),
                                QRect(4, 164, 546, 172));
    const struct
    {
        TSXSkinRadioButton** Bouton;
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
        TGrille Grille;
    } dispositions[] = {
        {&RadioButton1GrilleParPeriode, "RadioButton1GrilleParPeriode", u"EcrImpressionEmploiOzmUneGrillePourPeriodeImpression",
         "1 grille pour la période d'impression", TGrille::impUneGrillePourPeriode},
        {&RadioButton1GrilleOzmDifferent, "RadioButton1GrilleOzmDifferent", u"EcrImpressionEmploiOzmUneGrilleParOzmDifferent",
         "1 grille par emploi du temps différent", TGrille::impUneGrilleParOZMDifferent},
        {&RadioButton1GrilleParSemaine, "RadioButton1GrilleParSemaine", u"EcrImpressionEmploiOzmUneGrilleParSemaine",
         "1 grille par semaine", TGrille::impUneGrilleParSemaine},
        {&RadioButton1LigneParSemaine, "RadioButton1LigneParSemaine", u"EcrImpressionEmploiOzmUneLigneParSemaine",
         "1 ligne par semaine", TGrille::impUneLigneParSemaine},
        {&RadioButton1TableauParMois, "RadioButton1TableauParMois", u"EcrImpressionEmploiOzmUnTableauParMois",
         "1 tableau par mois", TGrille::impUneGrilleParMois},
    };
    int y = 18;
    for (const auto& d : dispositions) {
        *d.Bouton = Radio(GroupBoxDispoBlocs, d.Nom, TxtOuDefaut(QStringView(d.Cle), QString::fromUtf8(d.Defaut)), 8, y, 260);
        const TGrille grille = d.Grille;
        (*d.Bouton)->OnClick = [this, grille](TSXCustomCBRB& ABouton) {
            if (ABouton.Checked())
                ChoisirDisposition(grille);
        };
        y += 22;
    }
    LabelNombreParPage = Controle<QLabel>(GroupBoxDispoBlocs, "LabelNombreParPage", QRect(280, 18, 170, 20));
    ComboBoxNombreGrilleParPage = Controle<QComboBox>(GroupBoxDispoBlocs, "ComboBoxNombreGrilleParPage", QRect(456, 16, 80, 22));
    QObject::connect(ComboBoxNombreGrilleParPage, &QComboBox::activated, this, [this](int) { ChangerNombreParPage(); });
    const auto actualiser = [this](TSXCustomCBRB&) {
        if (!FEnLancement)
            AppliquerDisposition();
    };
    CheckBoxRepeterMemeGrille = Case(GroupBoxDispoBlocs, "CheckBoxRepeterMemeGrille",
                                     TxtOuDefaut(u"EcrImpressionEmploiRepeterMemeGrille", QStringLiteral("Répéter la même grille")),
                                     280, 42, 260);
    CheckBoxRepeterMemeGrille->OnClick = [this, actualiser](TSXCustomCBRB& ACase) {
        OptionsEmploi().AutoriserRepetitionGrilles = ACase.Checked();
        actualiser(ACase);
    };
    CheckBoxMaximiserGrille = Case(GroupBoxDispoBlocs, "CheckBoxMaximiserGrille",
                                   TxtOuDefaut(u"EcrImpressionEmploiMaximiserTailleGrilles", QStringLiteral("Maximiser la taille des grilles")),
                                   280, 64, 260);
    CheckBoxMaximiserGrille->OnClick = [this](TSXCustomCBRB& ACase) { OptionsEmploi().OptimiserNbGrillesParPage = ACase.Checked(); };
    CheckBoxMaximiserLigne = Case(GroupBoxDispoBlocs, "CheckBoxMaximiserLigne",
                                  TxtOuDefaut(u"EcrImpressionEmploiMaximiserTailleLignes", QStringLiteral("Maximiser la taille des lignes")),
                                  280, 64, 260);
    CheckBoxMaximiserLigne->OnClick = [this](TSXCustomCBRB& ACase) { OptionsEmploi().OptimiserNbTranchesParPage = ACase.Checked(); };
    CheckBoxSautPageChaqueRessource =
        Case(GroupBoxDispoBlocs, "CheckBoxSautPageChaqueRessource",
             TxtOuDefaut(u"EcrImpressionEmploiSautPageChaqueRessource", QStringLiteral("Saut de page à chaque ressource")), 280,
             86, 260);
    CheckBoxSautPageChaqueRessource->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().AutoriserSautPageAnticipe = ACase.Checked();
    };
    CheckBoxDomainesSansCours =
        Case(GroupBoxDispoBlocs, "CheckBoxDomainesSansCours",
             TxtOuDefaut(u"EcrImpressionEmploiIgnorerGrillesSansCours", QStringLiteral("Ignorer les grilles sans cours")), 280,
             108, 260);
    CheckBoxDomainesSansCours->OnClick = [this](TSXCustomCBRB& ACase) { OptionsEmploi().IgnorerGrillesVides = ACase.Checked(); };
    CheckBoxSemaineSansCours =
        Case(GroupBoxDispoBlocs, "CheckBoxSemaineSansCours",
             TxtOuDefaut(u"EcrImpressionEmploiIgnorerSemainesSansCours", QStringLiteral("Ignorer les semaines sans cours")), 280,
             108, 260);
    CheckBoxSemaineSansCours->OnClick = [this](TSXCustomCBRB& ACase) {
        FEtat.QueSemainesUtiles = ACase.Checked();
        OptionsEmploi().RenduGrille.SeulementTranchesUtiles = ACase.Checked();
    };
    CheckBoxJoursSansCours =
        Case(GroupBoxDispoBlocs, "CheckBoxJoursSansCours",
             TxtOuDefaut(u"EcrImpressionEmploiIgnorerDatesSansCours", QStringLiteral("Ignorer les jours sans cours")), 280, 130,
             260);
    CheckBoxJoursSansCours->OnClick = [this](TSXCustomCBRB& ACase) {
        FEtat.QueDatesUtiles = ACase.Checked();
        OptionsEmploi().RenduGrille.SeulementTranchesUtiles = ACase.Checked();
    };
}

void TFicheImpressionEmploi::ConstruirePagePresentation()
{
    GroupBoxPolice = Groupe(Presentation, "GroupBoxPolice", TxtOuDefaut(u"SupConstPolice1", QStringLiteral("Police")),
                            QRect(4, 4, 270, 150));
    GroupBoxHoraires = Groupe(Presentation, "GroupBoxHoraires",
                              TxtOuDefaut(u"EcrImpressionEmploiHoraires", QStringLiteral("Horaires")), QRect(280, 4, 270, 80));
    GroupBoxCouleurs = Groupe(Presentation, "GroupBoxCouleurs",
                              TxtOuDefaut(u"EcrImpressionEmploiCouleurDesCours", QStringLiteral("Couleur des cours")),
                              QRect(280, 88, 270, 110));
    GroupBoxLignesGrille = Groupe(Presentation, "GroupBoxLignesGrille",
                                  TxtOuDefaut(u"EcrImpressionEmploiLignesAImprimer", QStringLiteral("Lignes à imprimer")),
                                  QRect(4, 158, 270, 90));
    FFramePresentation = FairePossede<TFrameImpGrillePresentation>(Presentation).release();
    FFramePresentation->hide();
    GroupBoxRenvois = Groupe(Presentation, "GroupBoxRenvois", TxtOuDefaut(u"EcrImpressionEmploiRenvois", QStringLiteral("Renvois")),
                             QRect(280, 202, 270, 120));
    const struct
    {
        TSXSkinRadioButton** Bouton;
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
        TypeGestionRenvoisImp Renvois;
    } renvois[] = {
        {&RadioButtonRenvoisAucun, "RadioButtonRenvoisAucun", u"EcrImpressionEmploiRenvoisAucun", "Aucun renvoi",
         TypeGestionRenvoisImp::impRenvoisAucun},
        {&RadioButtonRenvoisGrille, "RadioButtonRenvoisGrille", u"EcrImpressionEmploiRenvoisSousGrille", "Sous chaque grille",
         TypeGestionRenvoisImp::impRenvoisSousBloc},
        {&RadioButtonRenvoisPage, "RadioButtonRenvoisPage", u"EcrImpressionEmploiRenvoisApresPage", "Après chaque page",
         TypeGestionRenvoisImp::impRenvoisApresPage},
        {&RadioButtonRenvoisCumules, "RadioButtonRenvoisCumules", u"EcrImpressionEmploiRenvoisALaFin", "Regroupés à la fin",
         TypeGestionRenvoisImp::impRenvoisCumulesALaFin},
    };
    int y = 18;
    for (const auto& r : renvois) {
        *r.Bouton = Radio(GroupBoxRenvois, r.Nom, TxtOuDefaut(QStringView(r.Cle), QString::fromUtf8(r.Defaut)), 8, y, 250);
        const TypeGestionRenvoisImp choix = r.Renvois;
        (*r.Bouton)->OnClick = [this, choix](TSXCustomCBRB& ABouton) {
            if (ABouton.Checked()) {
                OptionsEmploi().GestionRenvois = choix;
                ActualiserRenvois();
            }
        };
        y += 22;
    }
}

void TFicheImpressionEmploi::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpressionEmploi::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare) {
        FSheetActive = PageControl1->currentIndex();
        EcrireReglages();
    }
}

void TFicheImpressionEmploi::Preparer()
{
    FPrepare = true;
    FEstPublicationHTML = ChaineDansIdentifiants(QStringLiteral("PUBLIHTML"));
    TBaseXiOV& base = FBase;
    FGenreImp = TConvertisseurGenreImp::GenreListeAvecOZMToGenreImp(base, FGenreListe, 0);
    FEtat.Salles = FGenreImp == TypeGenreRessourceGrilleImp::SalleImp;
    FContexte = std::make_unique<TContexteGrillesImp>(base);
    FRapport = std::make_unique<TRapportOV>(FMonde.IdentiteRapport());
    auto sources = FairePossede<TRessourcesGrilles>(*FContexte, FGenreImp);
    FSources = sources.get();
    FImprimableEmploi = &FRapport->CreerImprimable<TImprimableEmploi>(std::move(sources), *FContexte);
    FCibles = std::make_unique<TListeCibleRapport>();
    FDroits = FMonde.Droits();
    AjouterCibles();

    TOptionsImprimableEmploi& options = OptionsEmploi();
    options.SetDomaineActif(FMonde.DomaineAffichage());
    options.AvecSemainesCalendaires = FMonde.AvecSemainesCalendaires();
    SetCaption(TitreFenetre(FGenreListe, FEstPublicationHTML));
    Defauts();
    LireReglages();
    InitialiserCadres();
    CocherDepuisOptions();
    AppliquerDisposition();
    PageControl1->setCurrentIndex(FSheetActive >= 0 && FSheetActive < PageControl1->count() ? FSheetActive : 0);
    ButtonImprimer->setEnabled(true);
    ButtonImprimer->setFocus();
}

void TFicheImpressionEmploi::AjouterCibles()
{
    // The publication of web pages has a target of its own, alone.
    if (FEstPublicationHTML) {
        if (IMondePublicationHTML* publication = FMonde.Publication())
            FCibles->AjouterCible(FairePossede<TCiblePublicationHTMLEmploi>(*FRapport, FBase, *publication),
                                  TypeCibleRapport::impCiblePublication);
        return;
    }
    TOptionsImpressionCommunOV& communes = FMonde.OptionsCommunes();
    FCibles->AjouterCible(FairePossede<TCibleRapportImprimanteOV>(*FRapport, FMonde.Imprimante(), communes),
                          TypeCibleRapport::impCibleImprimante);
    FCibles->AjouterCible(FairePossede<TCibleRapportPDFOV>(*FRapport, FMonde.Imprimantes(), FMonde.Dialogues(), communes),
                          TypeCibleRapport::impCiblePDF);
    const bool genreICAL = FGenreListe == TypeGenreListe::GL_Professeur || FGenreListe == TypeGenreListe::GL_Classe ||
                           FGenreListe == TypeGenreListe::GL_Eleve || FGenreListe == TypeGenreListe::GL_Salle;
    if (genreICAL && FDroits.ActivationExportOzmEnICal)
        FCibles->AjouterCible(FairePossede<TCibleRapportICALOV>(*FRapport, FMonde.Dialogues(), communes, FMonde.LibellesUtilisateur()),
                              TypeCibleRapport::impCibleICAL);
}

void TFicheImpressionEmploi::Defauts()
{
    TOptionsImprimableEmploi& options = OptionsEmploi();
    options.NbGrillesMaxParPage = 1;
    options.NbTranchesParGrille = 10;
    FRapport->Options().NomDuJob = QStringLiteral("Emploi du temps");
    FFrameCible->SetCibleCourante(FEstPublicationHTML ? TypeCibleRapport::impCiblePublication
                                                      : TypeCibleRapport::impCibleImprimante);
    if (FEstPublicationHTML) {
        options.AutoriserSautPageAnticipe = true;
        options.AutoriserRepetitionGrilles = false;
        options.OptimiserNbGrillesParPage = false;
    }
    // The printed resource's own kind is not repeated in its courses.
    TRenduCoursOV& rendu = options.RenduCoursOV();
    switch (FGenreImp) {
    case TypeGenreRessourceGrilleImp::EleveImp:
    case TypeGenreRessourceGrilleImp::ClasseImp:
        rendu.Diplome.Actif = false;
        break;
    case TypeGenreRessourceGrilleImp::ProfesseurImp:
        rendu.Enseignant.Actif = false;
        break;
    case TypeGenreRessourceGrilleImp::SalleImp:
        rendu.Salle.Actif = false;
        break;
    default:
        break;
    }
}

void TFicheImpressionEmploi::LireReglages()
{
    const TProprietes* reglages = OptionsFiche();
    if (!reglages)
        return;
    // A property missing stops the reading quietly: what was read stays.
    try {
        FRapport->LireOptions(*reglages);
        FCibles->LireOptions(*reglages);
        FSheetActive = reglages->Get(CleOnglet, int32_t(0));
        const int32_t choix = reglages->Get(CleChoixDonnees, int32_t(FFrameChoixDonnees->ChoixDonnees()));
        if (choix >= 0 && choix < NombreChoixDonneesImp)
            FFrameChoixDonnees->SetChoixDonnees(TypeChoixDonneesImp(choix));
        FFrameCible->LireOptions(*reglages);
        if (FEstPublicationHTML)
            FFrameCible->SetCibleCourante(TypeCibleRapport::impCiblePublication);
    } catch (const std::exception&) {
    }
}

void TFicheImpressionEmploi::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapport)
        return;
    reglages->Vider();
    FRapport->EcrireOptions(*reglages);
    FCibles->EcrireOptions(*reglages);
    reglages->Affecter(CleOnglet, TypeValeurProp::DepuisInteger(PageControl1->currentIndex()));
    reglages->Affecter(CleChoixDonnees, TypeValeurProp::DepuisInteger(int32_t(FFrameChoixDonnees->ChoixDonnees())));
    FFrameCible->EcrireOptions(*reglages);
}

void TFicheImpressionEmploi::InitialiserCadres()
{
    FDroits = FMonde.Droits();
    FFrameCible->Init(*FCibles, FDroits, FMonde.Imprimante(), [this] { CibleChangee(); },
                      [this] { ActualiserVisualisation(); });
    FFrameCible->ProcReinitMarge = [this] { FFramePage->ReinitialiserMarges(); };
    FRapport->SetCibleRapport(FCibles->GetCible(CibleCourante()), CibleCourante());
    FFramePage->Init(*FRapport, Visualisation1, FEstPublicationHTML, [this] { ActualiserVisualisation(); },
                     GenreGrille(FGenreImp), Identifiants().join(u'.'));
    FFrameDisposition->Init(FRapport->Options(), OptionsEmploi(), Visualisation1,
                            [this](QWidget*) { ActualiserVisualisation(); }, TPlagesGrilleImp::DeLaBase(FBase));
    Preter(FFrameDisposition->PanelDefinitionAxes, GroupBoxAxes);
    Preter(FFrameDisposition->PanelOrientation, GroupBoxOrientation);
    Preter(FFrameDisposition->PanelDefinitionPlage, GroupBoxPlageAImprimer);
    FFramePresentation->Initialisation(*FRapport, Visualisation1, FMonde.AvecSitesActifs());
    for (QWidget* enfant : FFramePresentation->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString nom = enfant->objectName();
        if (nom.contains(QLatin1String("Police")))
            Preter(enfant, GroupBoxPolice);
        else if (nom.contains(QLatin1String("Horaire")))
            Preter(enfant, GroupBoxHoraires);
        else if (nom.contains(QLatin1String("Couleur")))
            Preter(enfant, GroupBoxCouleurs);
        else if (nom.contains(QLatin1String("Ligne")))
            Preter(enfant, GroupBoxLignesGrille);
    }
    FFrameDomaine->Init(OptionsEmploi().GetDomaineActif(), FMonde.AvecSemainesCalendaires(),
                        [this] { OptionsEmploi().SetDomaineActif(FFrameDomaine->Domaine()); });
    if (FDecompte)
        FFrameChoixDonnees->Init(*FDecompte, FGenreListe, false, {}, [this] { FiltreDepuisCases(); });
    FFrameCible->ActualiserAffichageAvecOptions();
    FFramePage->ActualiserAffichageAvecOptions();
    FFrameDisposition->ActualiserAffichageAvecOptions();
    FFramePresentation->ActualiserAffichageAvecOptions();
    FFrameCible->Actualisation();
}

void TFicheImpressionEmploi::CocherDepuisOptions()
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    CocherCaseSansClic(*CheckBoxIndispo, ContientImp(o.RenduGrille.Disponibilites, impIndisponibilite));
    CocherCaseSansClic(*CheckBoxVoeux, ContientImp(o.RenduGrille.Disponibilites, impVoeu));
    CocherCaseSansClic(*CheckBoxPlagesUtiles, o.RenduGrille.SeulementHorairesUtiles);
    CocherRadioSansClic(*RadioButton1GrilleParPeriode, o.GrilleAImprimer == TGrille::impUneGrillePourPeriode);
    CocherRadioSansClic(*RadioButton1GrilleOzmDifferent, o.GrilleAImprimer == TGrille::impUneGrilleParOZMDifferent);
    CocherRadioSansClic(*RadioButton1GrilleParSemaine, o.GrilleAImprimer == TGrille::impUneGrilleParSemaine);
    CocherRadioSansClic(*RadioButton1LigneParSemaine, o.GrilleAImprimer == TGrille::impUneLigneParSemaine);
    CocherRadioSansClic(*RadioButton1TableauParMois, o.GrilleAImprimer == TGrille::impUneGrilleParMois);
    CocherCaseSansClic(*CheckBoxSautPageChaqueRessource, o.AutoriserSautPageAnticipe);
    CocherCaseSansClic(*CheckBoxMaximiserGrille, o.OptimiserNbGrillesParPage);
    CocherCaseSansClic(*CheckBoxMaximiserLigne, o.OptimiserNbTranchesParPage);
    CocherCaseSansClic(*CheckBoxRepeterMemeGrille, o.AutoriserRepetitionGrilles);
    CocherCaseSansClic(*CheckBoxDomainesSansCours, o.IgnorerGrillesVides);
    FEtat.QueSemainesUtiles = o.GrilleAImprimer == TGrille::impUneLigneParSemaine && o.RenduGrille.SeulementTranchesUtiles;
    FEtat.QueDatesUtiles = o.GrilleAImprimer == TGrille::impUneGrilleParMois && o.RenduGrille.SeulementTranchesUtiles;
    CocherCaseSansClic(*CheckBoxSemaineSansCours, FEtat.QueSemainesUtiles);
    CocherCaseSansClic(*CheckBoxJoursSansCours, FEtat.QueDatesUtiles);
    CocherCaseSansClic(*CBIgnorerCalendrierVide, o.IgnorerCalendrierVide);
    const TypeOptionsFiltreCours f = o.FiltreCours;
    CocherCaseSansClic(*CheckBoxRegrouperRessourcesMemeDiplome, ContientImp(f, impRegrouperRessourcesMemeClasse));
    CocherCaseSansClic(*CheckBoxPourDiplomeCoursDiplome, ContientImp(f, impAvecClassePourClasse));
    CocherCaseSansClic(*CheckBoxPourDiplomeCoursTD, ContientImp(f, impAvecPartiePourClasse));
    CocherCaseSansClic(*CheckBoxPourDiplomeCoursOptions, ContientImp(f, impAvecOptionPourClasse));
    FiltreDepuisCases();
    CocherRadioSansClic(*RadioButtonRenvoisAucun, o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisAucun);
    CocherRadioSansClic(*RadioButtonRenvoisGrille, o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisSousBloc);
    CocherRadioSansClic(*RadioButtonRenvoisPage, o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisApresPage);
    CocherRadioSansClic(*RadioButtonRenvoisCumules, o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisCumulesALaFin);
}

void TFicheImpressionEmploi::FiltreDepuisCases()
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool classes = FGenreListe == TypeGenreListe::GL_Classe;
    CheckBoxRegrouperRessourcesMemeDiplome->setVisible(classes);
    if (classes && CheckBoxRegrouperRessourcesMemeDiplome->Checked()) {
        // Grouping by diploma replaces every other box: the diploma's courses, grouped.
        o.FiltreCours = TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse) |
                                               BitEnsembleImp(impRegrouperRessourcesMemeClasse));
        return;
    }
    TypeOptionsFiltreCours f = TypeOptionsFiltreCours(
        o.FiltreCours & ~(BitEnsembleImp(impAvecClassePourClasse) | BitEnsembleImp(impAvecPartiePourClasse) |
                          BitEnsembleImp(impAvecOptionPourClasse) | BitEnsembleImp(impRegrouperRessourcesMemeClasse)));
    if (CheckBoxPourDiplomeCoursDiplome->Checked())
        f |= TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse));
    if (CheckBoxPourDiplomeCoursTD->Checked())
        f |= TypeOptionsFiltreCours(BitEnsembleImp(impAvecPartiePourClasse));
    if (CheckBoxPourDiplomeCoursOptions->Checked())
        f |= TypeOptionsFiltreCours(BitEnsembleImp(impAvecOptionPourClasse));
    o.FiltreCours = f;
}

void TFicheImpressionEmploi::ChoisirDisposition(TGrille AGrille)
{
    OptionsEmploi().GrilleAImprimer = AGrille;
    AppliquerDisposition();
}

void TFicheImpressionEmploi::AppliquerDisposition()
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool parLigne = o.GrilleAImprimer == TGrille::impUneLigneParSemaine;
    const bool parMois = o.GrilleAImprimer == TGrille::impUneGrilleParMois;
    if (parLigne) {
        LabelNombreParPage->setText(TxtOuDefaut(u"EcrImpressionEmploiNbreLignesParPage", QStringLiteral("Nombre de lignes par page")) +
                                    QStringLiteral(" :"));
        CheckBoxRepeterMemeGrille->SetCaption(
            TxtOuDefaut(u"EcrImpressionEmploiRepeterMemeListe", QStringLiteral("Répéter la même liste")));
    } else if (parMois) {
        LabelNombreParPage->setText(
            TxtOuDefaut(u"EcrImpressionEmploiNbreTableauxParPage", QStringLiteral("Nombre de tableaux par page")) + QStringLiteral(" :"));
        CheckBoxRepeterMemeGrille->SetCaption(
            TxtOuDefaut(u"EcrImpressionEmploiRepeterMemeTableau", QStringLiteral("Répéter le même tableau")));
    } else {
        LabelNombreParPage->setText(
            TxtOuDefaut(u"EcrImpressionEmploiNbreGrillesParPage", QStringLiteral("Nombre de grilles par page")) + QStringLiteral(" :"));
        CheckBoxRepeterMemeGrille->SetCaption(
            TxtOuDefaut(u"EcrImpressionEmploiRepeterMemeGrille", QStringLiteral("Répéter la même grille")));
    }
    const bool plusieurs = o.NbGrillesMaxParPage > 1;
    CheckBoxSautPageChaqueRessource->setVisible(!parLigne);
    CheckBoxMaximiserGrille->setVisible(!parLigne);
    CheckBoxRepeterMemeGrille->setVisible(!parLigne);
    CheckBoxDomainesSansCours->setVisible(!parLigne && !parMois);
    CheckBoxJoursSansCours->setVisible(parMois);
    CheckBoxSemaineSansCours->setVisible(parLigne);
    CheckBoxMaximiserLigne->setVisible(parLigne);
    FFrameDisposition->SetPositionDatesVisibilite(parLigne);
    ComboBoxNombreGrilleParPage->clear();
    if (parLigne) {
        CheckBoxMaximiserLigne->setEnabled(o.NbTranchesParGrille > 1);
        for (int n = 1; n <= 49; ++n)
            ComboBoxNombreGrilleParPage->addItem(QString::number(n), n);
        ComboBoxNombreGrilleParPage->setCurrentIndex(ComboBoxNombreGrilleParPage->findData(o.NbTranchesParGrille));
    } else {
        CheckBoxRepeterMemeGrille->setEnabled(plusieurs);
        const bool libre = plusieurs && !o.AutoriserRepetitionGrilles;
        CheckBoxMaximiserGrille->setEnabled(libre);
        CheckBoxSautPageChaqueRessource->setEnabled(libre);
        for (const int32_t n : FRapport->RepartiteurBloc().NbExactsPourRepartirBlocs())
            if (n <= 18)
                ComboBoxNombreGrilleParPage->addItem(QString::number(n), n);
        ComboBoxNombreGrilleParPage->setCurrentIndex(ComboBoxNombreGrilleParPage->findData(o.NbGrillesMaxParPage));
    }
    ActualiserRenvois();
    ActualiserVisualisation();
}

void TFicheImpressionEmploi::ChangerNombreParPage()
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    const int32_t n = ComboBoxNombreGrilleParPage->currentData().toInt();
    if (n <= 0)
        return;
    if (o.GrilleAImprimer == TGrille::impUneLigneParSemaine)
        o.NbTranchesParGrille = n;
    else
        o.NbGrillesMaxParPage = n;
    AppliquerDisposition();
}

void TFicheImpressionEmploi::ActualiserRenvois()
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool parLigne = o.GrilleAImprimer == TGrille::impUneLigneParSemaine;
    // Under each grid only while a page holds fewer than three grids.
    const bool sousGrille = parLigne || o.NbGrillesMaxParPage < 3;
    RadioButtonRenvoisGrille->setEnabled(sousGrille);
    if (!sousGrille && o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisSousBloc)
        o.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    const bool repetition = CheckBoxRepeterMemeGrille->isVisibleTo(this) && CheckBoxRepeterMemeGrille->isEnabled() &&
                            CheckBoxRepeterMemeGrille->Checked();
    RadioButtonRenvoisCumules->setEnabled(!repetition);
    if (repetition && o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisCumulesALaFin)
        o.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    if (FEstPublicationHTML)
        o.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    CocherRadioSansClic(*RadioButtonRenvoisAucun, o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisAucun);
    CocherRadioSansClic(*RadioButtonRenvoisGrille, o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisSousBloc);
    CocherRadioSansClic(*RadioButtonRenvoisPage, o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisApresPage);
    CocherRadioSansClic(*RadioButtonRenvoisCumules, o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisCumulesALaFin);
}

void TFicheImpressionEmploi::CibleChangee()
{
    const TypeCibleRapport cible = CibleCourante();
    FRapport->SetCibleRapport(FCibles->GetCible(cible), cible);
    const bool ical = cible == TypeCibleRapport::impCibleICAL;
    for (QWidget* onglet : {Page, Disposition, Presentation})
        PageControl1->setTabVisible(PageControl1->indexOf(onglet), !ical);
    ButtonApercu->setVisible(!ical);
    Visualisation1->setVisible(!ical);
    CBIgnorerCalendrierVide->setVisible(ical);
    switch (cible) {
    case TypeCibleRapport::impCibleImprimante:
        ButtonImprimer->SetCaption(TxtOuDefaut(u"SupConstImprimer1", QStringLiteral("Imprimer")));
        break;
    case TypeCibleRapport::impCiblePublication:
        ButtonImprimer->SetCaption(TxtOuDefaut(u"EcrImpressionEmploiHTMLGenerer", QStringLiteral("Publier")));
        break;
    default:
        ButtonImprimer->SetCaption(QStringLiteral("Générer"));
        break;
    }
    bool portrait = true;
    const bool forcee = FFrameCible->ForcerOrientation(portrait);
    GroupBoxOrientation->setEnabled(!forcee);
    if (FFramePage && FPrepare)
        FFramePage->ActualiserMarges();
    FiltreDepuisCases();
}

void TFicheImpressionEmploi::ActualiserVisualisation()
{
    if (!FRapport || !Visualisation1)
        return;
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool parLigne = o.GrilleAImprimer == TGrille::impUneLigneParSemaine;
    const QSize repartition =
        FRapport->RepartiteurBloc().RepartirBlocs(parLigne ? 1 : o.NbGrillesMaxParPage, FRapport->Options().Orientation);
    Visualisation1->SetTypeDessin(TSXSkinImpressionPrevi::TTypeDessin::EmploiDuTemps);
    Visualisation1->SetNombreX(repartition.width());
    Visualisation1->SetNombreY(repartition.height());
}

void TFicheImpressionEmploi::ApercuOuImprimer(bool AApercu)
{
    IListesImpression* listes = FMonde.Listes();
    if (!FRapport || !listes || FEnLancement)
        return;
    // The resources to print, handed to the grid sources.
    TTableauIndices ressources(16);
    RessourcesAImprimer(FBase, *listes, FFrameChoixDonnees->ChoixDonnees(), FGenreListe, ressources, 0);
    FSources->SetInfosSources(ressources);

    TOptionsImprimableEmploi& options = OptionsEmploi();
    const TypeCibleRapport cible = CibleCourante();
    FEtat.PublicationHTML = FEstPublicationHTML;
    FEtat.ClassesParSelection =
        FGenreListe == TypeGenreListe::GL_Classe && FFrameChoixDonnees->ChoixDonnees() == TypeChoixDonneesImp::impSelection;
    const auto* pdf = cible == TypeCibleRapport::impCiblePDF ? FCibles->GetCible(cible) : nullptr;
    FEtat.UnDocumentParRessource = pdf && pdf->Options().UnDocumentParRessource;
    const TInstantaneOptionsEmploi instantane = TInstantaneOptionsEmploi::Prendre(options, FEtat);
    const TypeOptionsFiltreCours filtre = options.FiltreCours;
    FEnLancement = true;
    // Whatever happens, the run's options give way to the user's.
    struct TRestauration
    {
        TFicheImpressionEmploi& Fiche;
        const TInstantaneOptionsEmploi& Instantane;
        TypeOptionsFiltreCours Filtre;
        ~TRestauration()
        {
            Instantane.Restaurer(Fiche.OptionsEmploi(), Fiche.FEtat);
            Fiche.OptionsEmploi().FiltreCours = Filtre;
            Fiche.FEnLancement = false;
        }
    } restauration{*this, instantane, filtre};
    AdapterOptionsLancement(FRapport->Options(), options, FEtat);
    bool fait = false;
    try {
        if (PendantLancement)
            PendantLancement();
        if (AApercu)
            fait = AfficherApercuRapport(*FRapport, this);
        else
            fait = FRapport->Lancer();
    } catch (const std::exception& e) {
        if (!TExceptionImpression::Traiter(e))
            throw;
        fait = false;
    }
    FFrameCible->MajEditImprimanteNombreCopies();
    if (fait) {
        SetDeroulementOK(true);
        hide();
    }
}

} // namespace orv
