// The monthly absence entry's display frame over the relations test base (first date Monday 31
// August 2026, 20 places a day, today 15 September 2026: the September tab) and a recording
// world: the list's pop-up menu (select all, justify, templates, sending without a template), the
// send buttons of the template titles, the list's height kept in the user's settings, what the
// printing reads of the frame, the month list's columns from the catalogue, the user's grid
// preferences reaching the month grids, and the frame compared with its reference picture.

#include "screens/absences/grille/FicheAffichageGrilleAbsence.h"

#include "screens/absences/grille/FrameGrilleAbsence.h"
#include "screens/absences/InfoColonneOVListeAbsence.h"
#include "screens/absences/grille/MondeGrilleAbsenceEssai.h"
#include "screens/listes/etudiants/AffichageListeGrilleAbsenceEleve.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/mobilier/SXSkinSplitter.h"
#include "controls/testing/BoutonsListeEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "core/objet/IPtr.h"
#include "domain/eleves/AbsenceEleve.h"
#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/testing/GrilleCoursEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "runtime/testing/TraductionsEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QSplitterHandle>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

namespace orv {
namespace {

using CG = TypeColonneGrilleAbsenceEleve;

// Shared setup: Anne exists both in the timetable base, which the grid paints, and in the
// recording world, which feeds the list's rows. A test adds absences and sets the world's
// switches, then calls Ouvrir and reads the frame, the world's recordings and Messages. Members
// are built in declaration order, and that order matters here.
class FicheGrilleAbsenceEssai : public ::testing::Test
{
protected:
    FicheGrilleAbsenceEssai()
    {
        // The InfosListes entries are process-wide and hold the frame's selection, so they are
        // reset before and after each test; otherwise one test's selected absences could show up
        // in the next.
        ReinitialiserInfosListes();
        // An in-place input still registered from an earlier test would count as running, and
        // EntreesMenu gives an empty menu in that case.
        DefinirControleDynamiqueSaisie(nullptr);
        // The rows' world knows Anne under the base's number.
        test::TLignesAbsencesEssai& lignes = Monde.Liste.Etudiants;
        // The rows' world hands out its own number n, while the grid and the selected students use
        // the base's number, so the student is stored again under Anne.
        const uint32_t n = lignes.AjouterEleve(QStringLiteral("Martin"), QStringLiteral("Anne"));
        lignes.Eleves[Anne] = lignes.Eleves[n];
        // When both numbers happen to be equal, erasing n would remove the very entry just stored
        // for Anne.
        if (n != Anne)
            lignes.Eleves.erase(n);
        Monde.Eleves = {Anne};
        // Ouvrir gives the frame this size, and the height tests count on the 600 pixels.
        Fenetre.resize(1000, 600);
        (void)Traductions.Charger({{QStringLiteral("SupConstToutSelectionner"), QStringLiteral("Tout sélectionner")},
                                   {QStringLiteral("EcrAffReleveAbsenceJustifier"), QStringLiteral("Justifier")},
                                   {QStringLiteral("SupConstOui"), QStringLiteral("Oui")},
                                   {QStringLiteral("SupConstNon"), QStringLiteral("Non")}});
    }
    ~FicheGrilleAbsenceEssai() override
    {
        // The frame writes its list height into Monde's settings as it goes, and its selection
        // lives in InfosListes. It therefore has to be destroyed while Monde is still alive and
        // before the entries are reset.
        Fiche.reset();
        ReinitialiserInfosListes();
    }

    // An absence of Anne in the base (painted in the grid) and in the rows' world (listed).
    uint32_t Absence(uint32_t ASemaine, uint32_t APlaceDebut, uint32_t APlaceFin, bool AReglee = false)
    {
        // Places count from the week's Monday, 20 a day. Week 2, places 40 to 43, is the start of
        // Wednesday 9 September 2026 (40 / 20 = day 2 after Monday); week 3, places 0 to 19, is
        // the whole of Monday 14 September. Both fall in the month that opens.
        TypeAbsenceEleve a;
        a.NumeroEleve = Anne;
        // An absence made here stays within one week; the rows' world takes a single week too.
        a.SemaineDebut = a.SemaineFin = ASemaine;
        a.PlaceDebut = APlaceDebut;
        a.PlaceFin = APlaceFin;
        a.Reglee = AReglee;
        (void)f.Base->XiAbsenceEleve()->CreerCS(a);
        // The number returned is the rows' world's, the one the list, the selection and the
        // recorded service calls use. The number the base gives its own copy is dropped.
        return Monde.Liste.Etudiants.AjouterAbsence(Anne, ASemaine, APlaceDebut, APlaceFin, AReglee);
    }
    // The frame made, shown and refreshed as the display engine does: it opens today's month.
    void Ouvrir()
    {
        // The new frame is built before the assignment releases the former one, so a loop that
        // calls Ouvrir again has two frames alive for a moment. World switches that a case needs
        // are set before this call.
        Fiche = FairePossede<TFicheAffichageGrilleAbsence>(&Fenetre, Monde);
        Fiche->setGeometry(0, 0, Fenetre.width(), Fenetre.height());
        Fiche->show();
        Fenetre.show();
        // The splitter lays out its panels only once shown, so pending events are run before the
        // refresh, then again after it.
        QApplication::processEvents();
        Fiche->ActualiserCadre(true);
        QApplication::processEvents();
    }
    // Valid only between Ouvrir and the frame's reset: it dereferences Fiche unchecked.
    TAffichageListeGrilleAbsenceEleve& Table() const { return *Fiche->TableAffichage(); }
    // The rows of these absences selected by a click on the first and a Ctrl-click on the others.
    void Selectionner(std::initializer_list<uint32_t> AAbsences) { test::CliquerLignesDesNumeros(*Fiche->Liste(), Table(), AAbsences); }
    // The entry of the menu (or of a submenu) with that caption.
    static const TypeEntreeMenuAbsences* Entree(const std::vector<TypeEntreeMenuAbsences>& AEntrees, const QString& ALibelle)
    {
        // Depth-first search: an entry is compared before its submenu, and the first match wins.
        // The pointer returned points into the caller's vector, so callers keep the menu in a
        // local variable as long as they use the entry.
        for (const TypeEntreeMenuAbsences& e : AEntrees) {
            if (e.Libelle == ALibelle)
                return &e;
            if (const TypeEntreeMenuAbsences* s = Entree(e.SousMenu, ALibelle))
                return s;
        }
        return nullptr;
    }

    // Declared first because Anne and Monde are initialised from it; moving it below them would
    // make them read an object not built yet.
    test::TBaseEssaiRelations f;
    uint32_t Anne = f.Eleve(QStringLiteral("Anne"));
    test::TMondeGrilleAbsenceEssai Monde{*f.Base};
    // Messages add up over the whole test, so the counts checked later include the earlier ones.
    test::TEnregistreurMessages Messages;
    test::TTraductionsEssai Traductions;
    QWidget Fenetre;
    // Declared last so that it is destroyed before Fenetre, its parent widget, and before Monde,
    // to which it keeps a reference.
    Possede<TFicheAffichageGrilleAbsence> Fiche;
};

// "Oui" is active when at least one selected absence is unjustified, "Non" when at least one is
// justified, so a mixed selection offers both. Consultation turns off selecting all, justifying
// and choosing a template, but leaves sending active.
TEST_F(FicheGrilleAbsenceEssai, LeMenuSuitLaSelectionEtLaConsultation)
{
    struct Cas
    {
        const char* Nom;
        bool Consultation;
        bool Injustifiee, Justifiee;
        // The expected active state of four menu entries, in the order the checks below read them.
        bool ToutSelectionner, Oui, Non, ChoisirLettre;
    };
    const Cas cas[] = {
        {"l'injustifiée", false, true, false, true, true, false, true},
        {"la justifiée", false, false, true, true, false, true, true},
        {"les deux", false, true, true, true, true, true, true},
        {"consultation", true, true, true, false, false, false, false},
    };
    const uint32_t injustifiee = Absence(2, 40, 43);
    const uint32_t justifiee = Absence(3, 0, 19, true);
    for (const Cas& c : cas) {
        Monde.Liste.EnConsultation = c.Consultation;
        Ouvrir();
        ASSERT_EQ(Table().NombreArticlesVisibles(), 2u) << c.Nom;
        std::vector<uint32_t> absences;
        if (c.Injustifiee)
            absences.push_back(injustifiee);
        if (c.Justifiee)
            absences.push_back(justifiee);
        // The helper is called directly because Selectionner takes an initializer list, and the
        // rows to click are only known at run time here.
        test::CliquerLignesDesNumeros(*Fiche->Liste(), Table(), absences);
        const std::vector<TypeEntreeMenuAbsences> menu = Fiche->EntreesMenu();
        const auto actif = [&](const char* ACle) {
            const TypeEntreeMenuAbsences* e = Entree(menu, Txt_(QString::fromUtf8(ACle)));
            // An entry missing from the menu counts as inactive, so an expected false accepts both
            // an absent and a greyed entry.
            return e && e->Actif;
        };
        EXPECT_EQ(actif("SupConstToutSelectionner"), c.ToutSelectionner) << c.Nom;
        EXPECT_EQ(actif("SupConstOui"), c.Oui) << c.Nom;
        EXPECT_EQ(actif("SupConstNon"), c.Non) << c.Nom;
        const TypeEntreeMenuAbsences* lettre = Entree(menu, QStringLiteral("Choisir une lettre type"));
        ASSERT_NE(lettre, nullptr) << c.Nom;
        EXPECT_EQ(lettre->Actif, c.ChoisirLettre) << c.Nom;
        // Sending stays as the rights allow, in consultation too.
        const TypeEntreeMenuAbsences* envoi = Entree(menu, QStringLiteral("Envoi des SMS"));
        ASSERT_NE(envoi, nullptr) << c.Nom;
        EXPECT_TRUE(envoi->Visible && envoi->Actif) << c.Nom;
    }
}

// Follows one selection of two absences through the menu action, the service call and the rows'
// re-reading, then through a call where the service refuses one of them.
TEST_F(FicheGrilleAbsenceEssai, ToutSelectionnerPuisJustifierPasseParLeServiceEtLaSelectionEstRetenue)
{
    const uint32_t a1 = Absence(2, 40, 43);
    const uint32_t a2 = Absence(3, 0, 19);
    Ouvrir();
    // Selecting in code must also run the list's selection event: the checks below read the
    // retained selection, which that event fills, and not only the table's highlighted rows.
    Fiche->ToutSelectionner();
    EXPECT_EQ(Table().NombreAbsenceElevesSelectionnees(), 2u);
    const std::vector<uint32_t> retenue = Fiche->ListeAbsencesSelectionnees();
    // Compared as sets because the order of the retained absences is not part of what is checked.
    EXPECT_EQ(std::set<uint32_t>(retenue.begin(), retenue.end()), (std::set<uint32_t>{a1, a2}));
    EXPECT_NE(InfosListes()[size_t(TypeGenreListe::GL_GrilleAbsence)].NoElementSelectionne, 0u);

    const std::vector<TypeEntreeMenuAbsences> menu = Fiche->EntreesMenu();
    const TypeEntreeMenuAbsences* oui = Entree(menu, Txt_(u"SupConstOui"));
    ASSERT_NE(oui, nullptr);
    // Runs the entry's callback as a click would, without opening a menu. The recorded result is
    // one service call carrying both absences, not one call for each.
    oui->Action();
    ASSERT_EQ(Monde.Liste.ReglementsTableau.size(), 1u);
    EXPECT_EQ(std::set<uint32_t>(Monde.Liste.ReglementsTableau[0].begin(), Monde.Liste.ReglementsTableau[0].end()),
              (std::set<uint32_t>{a1, a2}));
    TypeAffichageListeGrilleAbsenceEleve L;
    // Either row would do at this point, since both absences have just been justified.
    ASSERT_TRUE(Table().GetElementDeRang(1, true, L));
    EXPECT_EQ(L.Justif, QStringLiteral("Oui")) << "the row reads the justification again";
    EXPECT_EQ(Table().NombreAbsenceElevesSelectionnees(), 2u) << "the absences stay selected";
    EXPECT_TRUE(Messages.Messages.empty());

    // A refusal is told with the service's reason; the rows still show the base.
    Monde.Liste.Refus[a1] = QStringLiteral("Semaine verrouillée");
    // Both absences are still selected, and only a1 is refused. One message appears, and a2 still
    // turns to "Non": a refusal does not stop the other absences from being changed.
    Fiche->Justifier(false);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Semaine verrouillée"));
    ASSERT_TRUE(Table().GetElementDeRang(Table().RangDuNumero(a2), true, L));
    EXPECT_EQ(L.Justif, QStringLiteral("Non"));
}

// The template is looked for when sending: without one, a message is shown and the world records
// no sending; with one, the same call goes through.
TEST_F(FicheGrilleAbsenceEssai, EnvoyerSansModeleEstImpossibleAvecUnModeleEnvoie)
{
    const uint32_t a1 = Absence(2, 40, 43);
    Ouvrir();
    Selectionner({a1});
    Fiche->Envoyer(TypeMediaMessage::MM_SMS);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Titre, QStringLiteral("Envoi impossible !"));
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Choisissez un SMS parmi les SMS types."));
    EXPECT_TRUE(Monde.Liste.Envois.empty());

    // The template is written straight into the world, with no refresh of the frame. The second
    // call finds it because the selected absences' rows are read again before they are used.
    Monde.Liste.Etudiants.Absences[a1].NumeroSMSTypeResponsable = 3;
    Fiche->Envoyer(TypeMediaMessage::MM_SMS);
    ASSERT_EQ(Monde.Liste.Envois.size(), 1u);
    EXPECT_EQ(Monde.Liste.Envois[0], std::vector<uint32_t>{a1});
    // Still the single message of the first attempt: a successful sending adds none.
    EXPECT_EQ(Messages.Messages.size(), 1);
}

// The title button is visible when the user has the right and the SMS column is in the catalogue;
// it is enabled when, in addition, the list has rows and the SMS command applies. The menu entry
// follows the right and the command alone, so it stays active in "sans ligne" where the button is
// disabled.
TEST_F(FicheGrilleAbsenceEssai, LesBoutonsDEnvoiSuiventDroitsColonnesEtLignes)
{
    struct Cas
    {
        const char* Nom;
        bool Droits;
        bool SmsAuCatalogue;
        bool AvecAbsence;
        bool SmsApplicable;
        bool SmsVisible, SmsActif;
    };
    const Cas cas[] = {
        {"droits et lignes", true, true, true, true, true, true},
        {"sans ligne", true, true, false, true, true, false},
        {"sans droit", false, true, true, true, false, false},
        {"colonne masquée", true, false, true, true, false, false},
        // The right alone does not enable it: the SMS command must apply to the grid.
        {"SMS non applicable", true, true, true, false, true, false},
    };
    for (const Cas& c : cas) {
        Monde.Liste.Droits = c.Droits;
        Monde.Liste.SMSDisponible = c.SmsApplicable;
        // The world lives through all the cases, so what the previous one left (hidden columns,
        // absences, recorded mail merges) is cleared before the next frame opens.
        Monde.HorsCatalogue.clear();
        if (!c.SmsAuCatalogue)
            Monde.HorsCatalogue.insert(CG::ColGrilleAbsenceEleveSms);
        Monde.Liste.Etudiants.Absences.clear();
        // Added to the rows' world only, not to the base: the button depends on the listed rows,
        // so the grid can stay empty.
        if (c.AvecAbsence)
            Monde.Liste.Etudiants.AjouterAbsence(Anne, 2, 40, 43);
        Monde.Liste.Publipostages.clear();
        Ouvrir();
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
        // isVisible would also be false when only the panel around the button is not shown yet.
        EXPECT_EQ(!Fiche->BoutonSMS()->isHidden(), c.SmsVisible) << c.Nom;
        EXPECT_EQ(Fiche->BoutonSMS()->isEnabled(), c.SmsActif) << c.Nom;
        const std::vector<TypeEntreeMenuAbsences> menu = Fiche->EntreesMenu();
        const TypeEntreeMenuAbsences* envoi = Entree(menu, QStringLiteral("Envoi des SMS"));
        ASSERT_NE(envoi, nullptr) << c.Nom;
        EXPECT_EQ(envoi->Visible, c.Droits) << c.Nom;
        EXPECT_EQ(envoi->Actif, c.Droits && c.SmsApplicable) << c.Nom;
        if (!c.SmsVisible) {
            EXPECT_TRUE(Fiche->PanelBtnSMS()->isHidden()) << c.Nom;
        }
        if (c.SmsActif) {
            // The title's paint places and shows the button's panel, as on screen.
            Fiche->Liste()->Liste()->viewport()->repaint();
            test::CliquerBouton(*Fiche->BoutonSMS());
        } else {
            // A hidden or disabled button no user can click: its handler run in code shows what it does then.
            Fiche->BtnSMSClick();
        }
        // The count follows the rows alone: 0 for "sans ligne" and 1 for the four other cases,
        // whether the handler ran by a click or by a direct call.
        EXPECT_EQ(Monde.Liste.Publipostages.size(), c.AvecAbsence ? 1u : 0u) << c.Nom << ": no mail merge without rows";
    }
}

TEST_F(FicheGrilleAbsenceEssai, LePanneauDuBoutonSMSSePlaceSurLeTitreDeSaColonne)
{
    Absence(2, 40, 43);
    Ouvrir();
    Fiche->Liste()->Liste()->viewport()->repaint();
    QWidget* panel = Fiche->PanelBtnSMS();
    ASSERT_FALSE(panel->isHidden()) << "the SMS column's title shows its send button";
    TOzMStringList* grille = Fiche->Liste()->Liste();
    const int32_t numero = grille->NumeroColonneParNom(TColonneGrilleAbsenceEleveHelper::NomColonne(CG::ColGrilleAbsenceEleveSms));
    // Displayed positions count from 1 and CellRect's columns from 0, hence the - 1. Row 0 is the
    // title row.
    const QRect titre = grille->CellRect(grille->PositionAfficheeColonne(numero) - 1, 0);
    // The title's rectangle is in viewport coordinates while the panel is placed in its own
    // parent's, so the corner is converted before the two are compared.
    const QPoint coin = grille->viewport()->mapTo(panel->parentWidget(), titre.topLeft());
    EXPECT_EQ(panel->y(), coin.y() + 2);
    // Only a lower bound: with a title 120 pixels wide and a panel 20 wide, the panel must start
    // more than 120 - 44 - 20 = 56 pixels from the title's left edge.
    EXPECT_GT(panel->x(), coin.x() + titre.width() - 44 - panel->width());
}

// The height makes a full round trip: default without a setting, written when the frame goes, read
// when the next one opens, changed by a drag and written again.
TEST_F(FicheGrilleAbsenceEssai, LaHauteurDeLaListeEstGardeeDansLesParametres)
{
    TProprietesAvecEtats& arbre = Monde.Parametres().AffichageGrilleAbsence;
    Absence(2, 40, 43);
    Ouvrir();
    EXPECT_EQ(Fiche->PanelListe()->height(), 95) << "95 pixels without a setting";
    // Destroying the frame is what writes the setting, so the tree is read only after the reset.
    Fiche.reset();
    EXPECT_EQ(arbre.Get(QStringLiteral("PanelListeHeight"), 0), 95);

    // Set before opening: the stored value has to win over the default of 95.
    arbre.Affecter(QStringLiteral("PanelListeHeight"), TypeValeurProp::DepuisInteger(150));
    Ouvrir();
    EXPECT_EQ(Fiche->PanelListe()->height(), 150);
    // The user drags the bar 50 pixels up: the list keeps its new height when the frame is
    // resized.
    QSplitterHandle* barre = Fiche->Separateur()->handle(1);
    // Qt numbers a splitter's handles like its widgets, and handle 0 is always hidden; handle 1 is
    // the bar between the grid's panel and the list's.
    ASSERT_TRUE(barre->isVisible());
    // Events are sent straight to the handle, so the drag does not depend on the real pointer. In
    // the move event no button changes state, but the left one must be listed as held for Qt to
    // treat it as a drag.
    const auto souris = [barre](QEvent::Type AType, QPoint APoint, Qt::MouseButton ABouton, Qt::MouseButtons ABoutons) {
        QMouseEvent e(AType, APoint, barre->mapToGlobal(APoint), ABouton, ABoutons, {});
        QApplication::sendEvent(barre, &e);
    };
    // The splitter places the bar where the grid's panel ends; Qt widens a thin bar beyond
    // that for the mouse, and the drag moves the bar's own top.
    const int marge = Fiche->Separateur()->widget(0)->geometry().bottom() + 1 - barre->y();
    const QPoint depart = barre->rect().center();
    // The handle may start marge pixels above the end of the grid's panel, and the drag puts that
    // end where the handle's top lands. With marge at 2, the pointer moves by -48 and the panel
    // ends 50 pixels higher.
    const QPoint arrivee = depart + QPoint(0, marge - 50);
    souris(QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    souris(QEvent::MouseMove, arrivee, Qt::NoButton, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, arrivee, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    // The frame loses 100 pixels of height; the grid's panel has to absorb them, so the list stays
    // at 150 + 50 = 200.
    Fiche->resize(1000, 500);
    QApplication::processEvents();
    EXPECT_EQ(Fiche->PanelListe()->height(), 200);
    Fiche.reset();
    EXPECT_EQ(arbre.Get(QStringLiteral("PanelListeHeight"), 0), 200);
}

// Reads the frame the way the printing does, through the interface alone: the selected absence
// without the month's other one, and the month's bounds.
TEST_F(FicheGrilleAbsenceEssai, LImpressionLitLaSelectionEtLesBornesDuMois)
{
    const uint32_t a1 = Absence(2, 40, 43);
    Absence(3, 0, 19);
    Ouvrir();
    Selectionner({a1});
    const IPtr<IAffichageInfosAbsenceEleve> infos =
        Supports<IAffichageInfosAbsenceEleve>(static_cast<IAffichageInfosAbsenceEleve*>(Fiche.get()));
    ASSERT_TRUE(infos);
    EXPECT_EQ(infos->ListeAbsencesSelectionnees(), std::vector<uint32_t>{a1});
    // September 2026: from Tuesday the 1st (week 1, place 20) to Wednesday the 30th's last place
    // (week 5, place 59).
    EXPECT_EQ(infos->SemaineEtPlaceDebut().Semaine, 1u);
    // Tuesday is day 1 after Monday, so its first place is 1 * 20 = 20; Wednesday's last is 2 * 20
    // + 19 = 59.
    EXPECT_EQ(infos->SemaineEtPlaceDebut().Place, 20u);
    EXPECT_EQ(infos->SemaineEtPlaceFin().Semaine, 5u);
    EXPECT_EQ(infos->SemaineEtPlaceFin().Place, 59u);
}

TEST_F(FicheGrilleAbsenceEssai, LaListeDuMoisSeLitCommeUneListeDAffichage)
{
    const uint32_t a1 = Absence(2, 40, 43);
    const uint32_t a2 = Absence(3, 0, 19);
    Ouvrir();
    Selectionner({a1});
    // Starts from the other interface on purpose: whoever holds the frame as
    // IAffichageInfosAbsenceEleve must be able to reach its list interface.
    const IPtr<IAffichageListeOV> liste =
        Supports<IAffichageListeOV>(static_cast<IAffichageInfosAbsenceEleve*>(Fiche.get()));
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->Liste(), Fiche->Liste());
    EXPECT_EQ(liste->GenreListe(), TypeGenreListe::GL_GrilleAbsence);
    EXPECT_EQ(liste->GetSelection().CopierVersTableau(), std::vector<uint32_t>{a1});
    EXPECT_TRUE(liste->GetSelectionTriee().empty());

    // The columns made again keep the selection; the calls the grid answers by itself change
    // nothing.
    liste->InitialiserListe();
    TEMPLATE_ENSEMBLE<uint32_t> autre;
    // A selection different from the current one, so that a SetSelection that took effect would
    // show in the check on a1 below.
    autre.AffecterValeurs({a2});
    // A call the grid answers by itself, made in code as the program makes it.
    liste->SetSelection(autre);
    liste->SupprimerSelection();
    liste->ActualiserListe();
    EXPECT_EQ(liste->GetSelection().CopierVersTableau(), std::vector<uint32_t>{a1});
    EXPECT_EQ(Table().NombreArticlesVisibles(), 2u);

    liste->ToutSelectionner();
    const std::vector<uint32_t> toutes = liste->GetSelection().CopierVersTableau();
    EXPECT_EQ(std::set<uint32_t>(toutes.begin(), toutes.end()), (std::set<uint32_t>{a1, a2}));
    const std::vector<uint32_t> retenue = Fiche->ListeAbsencesSelectionnees();
    EXPECT_EQ(retenue.size(), 2u) << "the selection event ran: the printing reads both";

    // The default menu is the absences' menu, filled as it opens.
    liste->CreerDefautPopupListe();
    TSXPopupMenu* menu = Fiche->Liste()->PopupContextuel();
    ASSERT_TRUE(menu->OnInitBeforePopup);
    // Calling the handler fills the menu without opening it on screen.
    menu->OnInitBeforePopup(menu);
    EXPECT_FALSE(menu->actions().isEmpty());
}

TEST_F(FicheGrilleAbsenceEssai, LActualisationRefaitLesGrillesDerriereLaBoiteDAttente)
{
    Absence(3, 0, 19);
    Ouvrir();
    // Exactly one waiting box for a whole opening: building and showing the frame bring up none,
    // only the refresh does.
    ASSERT_EQ(Monde.Patiences.size(), 1u);
    EXPECT_EQ(Monde.Patiences[0], Txt_(u"EcrAffEmploiDateMessageAttente"));
    EXPECT_EQ(Table().NombreArticlesVisibles(), 1u);

    // The month's tab opens while the box shows; it is gone afterwards.
    std::vector<int> ouvertesALOnglet;
    // Added after Ouvrir, so it records the second refresh only: the number of boxes open each
    // time a month tab is activated.
    Fiche->Frame()->OnActiverOnglet.push_back([&](int32_t) { ouvertesALOnglet.push_back(Monde.PatiencesOuvertes); });
    Fiche->ActualiserCadre(true);
    EXPECT_EQ(Monde.Patiences.size(), 2u);
    EXPECT_EQ(Monde.PatiencesOuvertes, 0);
    // Without this check, the loop below would pass even if no tab had been activated.
    ASSERT_FALSE(ouvertesALOnglet.empty());
    for (int ouvertes : ouvertesALOnglet)
        EXPECT_EQ(ouvertes, 1);
    EXPECT_EQ(Table().NombreArticlesVisibles(), 1u);
}

// Without a student only the message shows, across the whole grid panel, whatever size the bar
// gives the panel after the frame was laid out: the display engine refreshes the frame before it
// shows it, and the bar lays its panels out only once shown.
TEST_F(FicheGrilleAbsenceEssai, SansEtudiantLeMessageOccupeToutLePanneauDeLaGrille)
{
    Monde.Eleves.clear();
    // Ouvrir is not used because it shows the frame before refreshing it, and this test needs the
    // opposite order.
    Fiche = FairePossede<TFicheAffichageGrilleAbsence>(&Fenetre, Monde);
    Fiche->setGeometry(0, 0, Fenetre.width(), Fenetre.height());
    Fiche->ActualiserCadre(true);
    Fiche->show();
    Fenetre.show();
    QApplication::processEvents();
    // The first size is the one the frame already has, which checks the layout made by the first
    // display; the second forces a real resize.
    for (const QSize taille : {QSize(1000, 600), QSize(700, 450)}) {
        if (taille != Fiche->size())
            Fiche->resize(taille);
        QApplication::processEvents();
        QWidget* panneau = Fiche->EnsembleFrameGrille()->parentWidget();
        ASSERT_NE(panneau, nullptr);
        EXPECT_EQ(Fiche->EnsembleFrameGrille()->geometry(), panneau->rect());
        // The grid's panel takes the full height, which leaves no room for the list or the bar.
        EXPECT_EQ(panneau->height(), taille.height()) << "no list without a student";
        TFrameGrilleAbsence* frame = Fiche->Frame();
        QLabel* message = frame->LabelMessageAucuneSelection();
        ASSERT_FALSE(message->isHidden());
        EXPECT_EQ(message->width(), frame->width());
        EXPECT_GE(frame->width(), taille.width() - 8);
        EXPECT_TRUE(frame->PanelBouton()->isHidden());
    }
}

TEST_F(FicheGrilleAbsenceEssai, LesColonnesViennentDuCatalogueDeLaListeDuMois)
{
    Absence(2, 40, 43);
    Ouvrir();
    EXPECT_GT(Monde.Applications, 0) << "the catalogue is applied to the month list";
    // A changed column width is saved at once, in a single write.
    Fiche->SurTailleColonneChangee();
    EXPECT_EQ(Monde.Enregistrements, 1);
    // Set to a kind other than the month list's, so that the checks can tell the value used during
    // the dialog from the one put back afterwards.
    DefinirGenreListeCourant(TypeGenreListe::GL_Eleve);
    const int avant = Monde.Applications;
    test::CliquerCle(*Fiche->Liste());
    EXPECT_EQ(Monde.GenreDuDialogue, TypeGenreListe::GL_GrilleAbsence) << "the dialog works on the month list";
    EXPECT_EQ(GenreListeCourant(), TypeGenreListe::GL_Eleve) << "the program's list kind comes back";
    EXPECT_GT(Monde.Applications, avant) << "the columns follow the dialog";
    // The current list kind is process-wide and the fixture does not reset it itself, so the test
    // puts it back to none.
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
}

// The student column appears only when several students are selected, and the compulsory hours
// column only when the base has courses with compulsory attendance; the date and justification
// columns are there in every case.
TEST_F(FicheGrilleAbsenceEssai, ColonnesEtudiantEtHeuresObligatoiresSelonLaSelectionEtLaBase)
{
    struct Cas
    {
        const char* Nom;
        bool DeuxEleves;
        bool PresenceObligatoire;
    };
    const Cas cas[] = {
        {"un étudiant", false, true},
        {"deux étudiants", true, true},
        {"sans cours à présence obligatoire", false, false},
    };
    // Bob has no absence: being selected is enough to bring up the student column.
    const uint32_t bob = f.Eleve(QStringLiteral("Bob"));
    Absence(2, 40, 43);
    for (const Cas& c : cas) {
        Monde.Eleves = c.DeuxEleves ? std::vector<uint32_t>{Anne, bob} : std::vector<uint32_t>{Anne};
        Monde.Liste.PresenceObligatoire = c.PresenceObligatoire;
        Ouvrir();
        TOzMStringList* grille = Fiche->Liste()->Liste();
        const auto presente = [grille](CG AGenre) {
            // A negative number means that the list has no column of that name.
            return grille->NumeroColonneParNom(TColonneGrilleAbsenceEleveHelper::NomColonne(AGenre)) >= 0;
        };
        EXPECT_EQ(presente(CG::ColGrilleAbsenceEleveEtudiant), c.DeuxEleves) << c.Nom;
        EXPECT_EQ(presente(CG::ColGrilleAbsenceEleveHOblig), c.PresenceObligatoire) << c.Nom;
        EXPECT_TRUE(presente(CG::ColGrilleAbsenceEleveDateHeur) && presente(CG::ColGrilleAbsenceEleveJustif)) << c.Nom;
    }
}

TEST_F(FicheGrilleAbsenceEssai, UnClicDansLaZoneDEnvoiNeChoisitPasDeModele)
{
    Absence(2, 40, 43);
    Ouvrir();
    TOzMStringList* grille = Fiche->Liste()->Liste();
    const int32_t numero = grille->NumeroColonneParNom(TColonneGrilleAbsenceEleveHelper::NomColonne(CG::ColGrilleAbsenceEleveSms));
    ASSERT_GE(numero, 0);
    auto* colonne = dynamic_cast<TInfoColonneOVListeAbsence*>(grille->Colonne(numero));
    ASSERT_NE(colonne, nullptr);
    const int32_t position = grille->PositionAfficheeColonne(numero) - 1;
    // Distances in pixels from the cell's right edge, each with whether a click there chooses a
    // template: 10 and 44 fall in the sending zone, 60 lies outside it.
    for (const auto& [depuisLaDroite, choix] : {std::pair{10, false}, std::pair{44, false}, std::pair{60, true}}) {
        SCOPED_TRACE(depuisLaDroite);
        Monde.Liste.ChoixModeles.clear();
        const QRect cellule = grille->CellRect(position, 1);
        ASSERT_FALSE(cellule.isEmpty());
        // QRect's right() is the last pixel inside, so + 1 gives the real edge. For a cell
        // starting at 100 and 80 wide, right() is 179, the edge 180, and a distance of 44 gives x
        // = 136.
        const QPoint point(cellule.right() + 1 - depuisLaDroite, cellule.center().y());
        // The edit procedure receives a cell but no point, so the pointer itself has to be over
        // the spot being tested.
        QCursor::setPos(grille->viewport()->mapToGlobal(point));
        if (QCursor::pos() != grille->viewport()->mapToGlobal(point))
            GTEST_SKIP() << "the platform does not move the pointer";
        TypeToucheDeValidation touche{};
        bool continuer = true;
        colonne->AppliquerProcedureEdition(position, 1, touche, continuer);
        // False in and out of the zone: the click is fully handled there, and no in-place input
        // follows.
        EXPECT_FALSE(continuer);
        EXPECT_EQ(Monde.Liste.ChoixModeles.size(), choix ? 1u : 0u);
    }
}

TEST_F(FicheGrilleAbsenceEssai, LesGrillesLisentLesPreferencesDuMonde)
{
    // Without preferences the grids take their defaults; with them, what they say at each read.
    Ouvrir();
    EXPECT_FALSE(Fiche->EnsembleFrameGrille()->InfoCommune()->ParametresUtilisateur().PlacementSurJourFerie);
    Fiche.reset();
    IPtr<test::TPreferencesGrilleCoursEssai> preferences = CreerPartage<test::TPreferencesGrilleCoursEssai>();
    preferences->Valeurs.PlacementSurJourFerie = true;
    preferences->Valeurs.EtatsOuLeVerrouillageEstActif.Inclure(TypeEtatCours::Pose);
    // The world keeps a plain pointer; the local IPtr owns the preferences and has to outlive the
    // frame that reads them.
    Monde.Preferences = preferences.get();
    Ouvrir();
    const TypePreferencesGrilleCours lues = Fiche->EnsembleFrameGrille()->InfoCommune()->ParametresUtilisateur();
    EXPECT_TRUE(lues.PlacementSurJourFerie);
    EXPECT_TRUE(lues.EtatsOuLeVerrouillageEstActif.Contient(TypeEtatCours::Pose));
    // Changed while the frame is open: the next read must see it, which rules out a copy taken at
    // opening.
    preferences->Valeurs.PlacementSurJourFerie = false;
    EXPECT_FALSE(Fiche->EnsembleFrameGrille()->InfoCommune()->ParametresUtilisateur().PlacementSurJourFerie);
    // The frame goes first, then the world's pointer is cleared, both before the local preferences
    // are released at the end of the test.
    Fiche.reset();
    Monde.Preferences = nullptr;
}

TEST_F(FicheGrilleAbsenceEssai, ImageDeReference)
{
    // Template 4 needs a name here because a1 refers to it by number below.
    Monde.Liste.Etudiants.Lettres[4] = QStringLiteral("Convocation");
    const uint32_t a1 = Absence(2, 40, 43);
    const uint32_t a2 = Absence(3, 0, 19, true);
    // Set before Ouvrir so that the rows already carry the template and the sent count when first
    // read. With a1 unjustified and a2 justified and selected, one picture covers both states.
    Monde.Liste.Etudiants.Absences[a1].NumeroLettreTypeEleve = 4;
    Monde.Liste.Etudiants.Absences[a1].CompteurLettresEnvoyees = 1;
    Ouvrir();
    Selectionner({a2});
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("grille_absences_mois")));
}

} // namespace
} // namespace orv
