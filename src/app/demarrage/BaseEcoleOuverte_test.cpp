// The program on a copy of the base of school size (business/testing/BaseEcoleEssai.h), the
// guest connected, its displays chosen through the main window's engine at 1280 x 1024 as a
// user chooses them, so that every frame is laid out by the display composition with its size
// class: the lists that need it show with their rows, the screens beside them follow their
// selection (the timetables of a course's resources, the call sheet of a course chosen on the
// selector's day), every list titles its columns with the catalogue's titles, in French, again
// after a change of language and back.

#include "app/testing/DessinFeuilleAppelEssai.h"
#include "app/demarrage/LangueProgrammeEssai.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"

#include "business/testing/BaseEcoleEssai.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillevue/Bloc.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/DessinEnregistreEssai.h"
#include "core/outils/EntitesSgml.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/colonnes/InfosColonne.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/LangueFichier.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "screens/appels/ecran/FicheAffichageFeuilleAppel.h"
#include "screens/appels/ecran/FrameGrilleAvecFleche.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/listes/selecteur/EcrSelecteurPromotionsProfesseurs.h"
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/preferences/FramePreferenceLangue.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/ChoixLangue.h"
#include "users/parametres/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace orv;

namespace {

// The display at that address in the program's main window.
TSXCompositionAffichage* Afficher(test::TProgrammeSurBaseEssai& AProgramme, const QString& AAdresse)
{
    return test::MontrerAdresseProgrammeEssai(AProgramme.Application ? AProgramme.Application->EcranPrincipal() : nullptr,
                                              AAdresse);
}

bool Montre(const QWidget* AWidget)
{
    return AWidget && AWidget->isVisible() && AWidget->width() > 0 && AWidget->height() > 0;
}

// The skinned lists of AParent. The program's controls carry no meta-object of their own, so
// their kind is told by the language, not by Qt's findChildren.
std::vector<TSXSkinListe*> Listes(QWidget& AParent)
{
    std::vector<TSXSkinListe*> listes;
    for (QWidget* enfant : AParent.findChildren<QWidget*>())
        if (auto* l = dynamic_cast<TSXSkinListe*>(enfant); l && l->Liste())
            listes.push_back(l);
    return listes;
}

// The shown list of AParent that shows the most rows.
TSXSkinListe* ListeMontree(QWidget* AParent)
{
    TSXSkinListe* meilleure = nullptr;
    if (!AParent)
        return nullptr;
    for (TSXSkinListe* l : Listes(*AParent))
        if (Montre(l) && (!meilleure || l->Liste()->RowCount() > meilleure->Liste()->RowCount()))
            meilleure = l;
    return meilleure;
}

int32_t Lignes(const TSXSkinListe* AListe)
{
    return AListe ? AListe->Liste()->RowCount() - AListe->Liste()->FixedRows() : 0;
}

// Selects the data row of the list (from 1) by a click on it.
void Selectionner(TSXSkinListe& AListe, uint32_t ALigne)
{
    test::CliquerLigne(AListe, ALigne);
}

class BaseEcoleOuverte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Source = test::CheminBaseEcole();
        ASSERT_FALSE(Source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
        ASSERT_TRUE(QFile::exists(Source)) << Source.toStdString() << ": build orv_base_ecole_fichier";
        // The booking-request tab, which the network editions show.
        OptionsDebug().AvecDemandeReservation = true;
    }
    void TearDown() override { OptionsDebug().AvecDemandeReservation = false; }

    QString Source;
};

} // namespace

// The lists a display composes before it is shown, and the side lists beside frames that take
// most of the width, show with their rows: the course list, the group list and its components,
// the cursus list, the compulsory-attendance courses, the selector of the call sheet, the
// promotions beside the occupancy by subject.
TEST_F(BaseEcoleOuverte, LesListesPrimairesSeMontrentAvecLeursLignes)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    std::map<QString, std::pair<bool, int32_t>> vus;
    const QStringList adresses{QStringLiteral("PLANNINGS.COURS.LISTE"),
                               QStringLiteral("PLANNINGS.GROUPES.LISTE"),
                               QStringLiteral("PLANNINGS.GROUPES.COMPOSANTE"),
                               QStringLiteral("PLANNINGS.MODULESCURSUS.CURSUS"),
                               QStringLiteral("ABSENCES.GESTIONAPPELS.GESTIONAPPELS"),
                               QStringLiteral("ABSENCES.ABSENCEELEVE.FEUILLEAPPEL"),
                               QStringLiteral("PLANNINGS.CLASSES.OCCUPATIONMATIERE")};
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        for (const QString& adresse : adresses) {
            TSXCompositionAffichage* composition = Afficher(programme, adresse);
            ASSERT_NE(composition, nullptr);
            auto* primaire = dynamic_cast<QWidget*>(composition->ListePrimaire());
            vus[adresse] = {Montre(primaire), Lignes(ListeMontree(primaire))};
        }
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    for (const QString& adresse : adresses) {
        EXPECT_TRUE(vus[adresse].first) << adresse.toStdString() << ": the primary list is not shown";
        EXPECT_GT(vus[adresse].second, 0) << adresse.toStdString() << ": the primary list shows no row";
    }
    EXPECT_GT(vus[QStringLiteral("PLANNINGS.COURS.LISTE")].second, 1000) << "every course of the base";
}

// The counters under every list show their whole text at the display's width, the long ones of
// the course, parents and promotion lists among them (a count of four figures, "x / y   (z)",
// the promotions' figures).
TEST_F(BaseEcoleOuverte, LesCompteursSousLesListesMontrentToutLeurTexte)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    const QStringList adresses{QStringLiteral("PLANNINGS.COURS.LISTE"),       QStringLiteral("ABSENCES.PARENTS.PARENTS"),
                               QStringLiteral("PLANNINGS.CLASSES.LISTE"),     QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"),
                               QStringLiteral("PLANNINGS.SALLES.LISTE"),      QStringLiteral("PLANNINGS.ETUDIANTS.LISTE"),
                               QStringLiteral("PLANNINGS.MATIERES.LISTE"),    QStringLiteral("PLANNINGS.GROUPES.LISTE"),
                               QStringLiteral("PLANNINGS.MODULESCURSUS.CURSUS")};
    struct TCompteurVu
    {
        QString Texte;
        int Largeur = 0, LargeurTexte = 0;
        bool DansLePanneau = true;
    };
    std::map<QString, std::vector<TCompteurVu>> vus;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        for (const QString& adresse : adresses) {
            TSXCompositionAffichage* composition = Afficher(programme, adresse);
            ASSERT_NE(composition, nullptr);
            for (auto* partie : {dynamic_cast<QWidget*>(composition->ListePrimaire()),
                                 dynamic_cast<QWidget*>(composition->AffichageCourant())}) {
                if (!Montre(partie))
                    continue;
                for (TSXSkinListe* liste : Listes(*partie)) {
                    if (!Montre(liste))
                        continue;
                    liste->Liste()->viewport()->grab(); // the counters are written as the list paints
                    for (const TInfosLibelle* c : {&liste->LibelleSelection(), &liste->LibelleExtraction()}) {
                        const QLabel* l = c->Label();
                        if (Montre(l) && !l->text().isEmpty())
                            vus[adresse].push_back({l->text(), l->contentsRect().width(),
                                                    l->fontMetrics().horizontalAdvance(l->text()),
                                                    l->geometry().right() < l->parentWidget()->width()});
                    }
                }
            }
        }
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    for (const char* adresse : {"PLANNINGS.COURS.LISTE", "ABSENCES.PARENTS.PARENTS", "PLANNINGS.CLASSES.LISTE"})
        EXPECT_FALSE(vus[QLatin1String(adresse)].empty()) << adresse << ": no counter shown";
    for (const auto& [adresse, compteurs] : vus)
        for (const TCompteurVu& c : compteurs) {
            SCOPED_TRACE(adresse.toStdString() + " « " + c.Texte.toStdString() + " »");
            EXPECT_GE(c.Largeur, c.LargeurTexte) << "the label is narrower than its text";
            EXPECT_TRUE(c.DansLePanneau) << "the label reaches past the list's bottom panel";
        }
}

// The screens that follow the selection of those lists show it: the components of a group
// selected, the detail of a cursus selected.
TEST_F(BaseEcoleOuverte, LesEcransQuiSuiventLaSelectionLaMontrent)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    std::map<QString, std::pair<bool, int32_t>> vus;
    const QStringList adresses{QStringLiteral("PLANNINGS.GROUPES.COMPOSANTE"), QStringLiteral("PLANNINGS.MODULESCURSUS.CURSUS")};
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        for (const QString& adresse : adresses) {
            TSXCompositionAffichage* composition = Afficher(programme, adresse);
            ASSERT_NE(composition, nullptr);
            TSXSkinListe* liste = ListeMontree(dynamic_cast<QWidget*>(composition->ListePrimaire()));
            ASSERT_NE(liste, nullptr) << adresse.toStdString();
            Selectionner(*liste, 1);
            auto* cadre = dynamic_cast<QWidget*>(composition->AffichageCourant());
            vus[adresse] = {Montre(cadre), Lignes(ListeMontree(cadre))};
        }
    });
    ASSERT_TRUE(programme.BaseOuverte);
    for (const QString& adresse : adresses) {
        EXPECT_TRUE(vus[adresse].first) << adresse.toStdString() << ": the screen beside the list is not shown";
        EXPECT_GT(vus[adresse].second, 0) << adresse.toStdString() << ": it shows nothing of the selection";
    }
}

// A course selected in the course list beside the timetable shows the timetables of its
// resources.
TEST_F(BaseEcoleOuverte, UnCoursSelectionneMontreLesEmploisDuTempsDeSesRessources)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    std::vector<uint32_t> attendues, montrees;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TSXCompositionAffichage* composition = Afficher(programme, QStringLiteral("PLANNINGS.COURS.GRILLEOZMNG"));
        ASSERT_NE(composition, nullptr);
        auto* liste = dynamic_cast<TFicheListeCours2*>(composition->ListePrimaire());
        auto* grilles = dynamic_cast<TFicheAffichageGrilleOZM*>(composition->AffichageCourant());
        ASSERT_NE(liste, nullptr);
        ASSERT_NE(grilles, nullptr);
        ASSERT_TRUE(Montre(liste->Liste()));
        Selectionner(*liste->Liste(), 1);
        const uint32_t cours = liste->TableAffichage()->NumeroDuRang(1);
        ASSERT_NE(cours, 0u);
        for (uint32_t r : ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(cours))
            attendues.push_back(ABase.XiRelationCours()->Get(r).NumeroRessource);
        for (const TypeRessourceEx& r : grilles->GetRessources())
            montrees.push_back(r.Numero);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_FALSE(attendues.empty());
    EXPECT_FALSE(montrees.empty()) << "the timetables of the selected course's resources";
    for (uint32_t r : montrees)
        EXPECT_NE(std::find(attendues.begin(), attendues.end(), r), attendues.end()) << "resource " << r;
}

// On the call sheet, a teacher chosen in the selector on a day of one of his courses shows the
// day's grid with that course; a click on it opens its call sheet with its students, their
// names readable and each place cell in the colour of its place (absences of the base marked).
TEST_F(BaseEcoleOuverte, SurLaFeuilleDAppelUnCoursChoisiOuvreSonAppel)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    bool selecteurMontre = false, coursDuJour = false, panneau = false;
    int32_t eleves = 0, marques = 0;
    QStringList defauts;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TSXCompositionAffichage* composition = Afficher(programme, QStringLiteral("ABSENCES.ABSENCEELEVE.FEUILLEAPPEL"));
        ASSERT_NE(composition, nullptr);
        auto* selecteur = dynamic_cast<TFrameSelecteurPromotionsProfesseurs*>(composition->ListePrimaire());
        auto* feuille = dynamic_cast<TFicheAffichageFeuilleAppel*>(composition->AffichageCourant());
        ASSERT_NE(selecteur, nullptr);
        ASSERT_NE(feuille, nullptr);
        selecteurMontre = Montre(selecteur) && Montre(selecteur->Liste());
        // The promotions: the first one's first course on a class of the first week.
        ASSERT_NE(selecteur->Liste(), nullptr);
        Selectionner(*selecteur->Liste(), 1);
        const TEMPLATE_ENSEMBLE<uint32_t> selection = selecteur->GetSelection();
        ASSERT_FALSE(selection.EstVide());
        const uint32_t classe = ABase.XiRelationRessources()->NumeroRessourceDeRelation(selection[0]);
        uint32_t cours = 0;
        for (uint32_t r : ABase.XiRelationCours()->NumerosArticlesDeRessourceNumero(classe))
            if (const TypeCours c = ABase.XiCours()->Get(ABase.XiRelationCours()->Get(r).NumeroCours);
                c.DomaineCours.PremiereSemaine() == 1 && c.Place < ABase.ParametresTemps()->PlacesParSemaine()) {
                cours = ABase.XiRelationCours()->Get(r).NumeroCours;
                break;
            }
        ASSERT_NE(cours, 0u);
        const TypeCours c = ABase.XiCours()->Get(cours);
        const uint32_t jour = c.Place / ABase.ParametresTemps()->FPlacesParJour;
        selecteur->EditionDate()->SetDate(TDateTime(ABase.ParametresTemps()->PremiereDate().Valeur() + double(jour)));
        QCoreApplication::processEvents();
        const std::vector<uint32_t> duJour = feuille->CoursDuJour();
        coursDuJour = std::find(duJour.begin(), duJour.end(), cours) != duJour.end();
        ASSERT_TRUE(coursDuJour);
        TSXGrilleCours* vue = feuille->FrameGrille()->Grille();
        ASSERT_NE(vue, nullptr);
        const TSXBloc* bloc = nullptr;
        for (const auto& controle : vue->Controles())
            if (auto* b = dynamic_cast<const TSXBloc*>(controle.get()); b && b->InfoBloc()->InfoCours->NumeroRef == cours)
                bloc = b;
        ASSERT_NE(bloc, nullptr);
        QTest::mouseClick(vue, Qt::LeftButton, {}, bloc->Rect().center());
        QCoreApplication::processEvents();
        panneau = Montre(feuille->PanelAppel());
        eleves = Lignes(feuille->Liste());
        defauts = test::DefautsDessinFeuilleAppel(*feuille);
        const TAffichageFeuilleAppel& table = feuille->Modele().Table();
        for (int32_t r = 1; r <= table.Count(); ++r)
            marques += int32_t(table.Ligne(r)->ArrayIntervalsAbsence.size());
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(selecteurMontre) << "the promotions and teachers beside the call sheet";
    EXPECT_TRUE(coursDuJour);
    EXPECT_TRUE(panneau) << "the call sheet of the course clicked";
    EXPECT_GT(eleves, 0) << "its students";
    EXPECT_GT(marques, 0) << "the base's absences of the day on the list";
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The catalogue-titled columns a list shows on screen whose drawn title is neither of the
// catalogue's titles in the current language (a title cut short among them), or that draw their
// internal name. The colour and family columns draw a picture and the family's name instead.
QStringList TitresFaux(QWidget& AZone)
{
    QStringList faux;
    const test::TDessinEnregistre dessin = test::EnregistrerDessin(AZone);
    // A title broken over two lines is drawn a line at a time.
    const QString texte = QLatin1Char(' ') + dessin.Textes.join(QLatin1Char(' ')) + QLatin1Char(' ');
    const auto dessine = [&texte](const QString& ATitre) {
        return texte.contains(QLatin1Char(' ') + ATitre + QLatin1Char(' '));
    };
    for (TSXSkinListe* liste : Listes(AZone)) {
        if (!Montre(liste))
            continue;
        const TOzMStringList& l = *liste->Liste();
        for (int32_t n = 1; n <= l.TotalColCount(); ++n) {
            const QString nom = l.NomColonne(n);
            TypeInfosColonne titres;
            if (!l.ColonneAffichee(n) || !TitresColonneParNom(nom, titres) || nom.contains(QLatin1String("Couleur"))
                || nom.contains(QLatin1String("Famille")))
                continue;
            // Only the columns on screen are drawn.
            if (l.CellRect(l.PositionAfficheeColonne(n) - 1, 0).width() < 20)
                continue;
            if (dessin.Textes.contains(nom))
                faux << nom + QStringLiteral(" (son nom)");
            else if (!dessine(titres.LibelleCourt) && !dessine(titres.LibelleLong))
                faux << nom;
        }
    }
    return faux;
}

bool EcrireModuleLangue(const QString& ADossier, const QString& AFichier, const QHash<QString, QString>& ATextes)
{
    QString chaines;
    for (auto it = ATextes.cbegin(); it != ATextes.cend(); ++it)
        chaines += QStringLiteral("<chaine cle=\"%1\">%2</chaine>")
                       .arg(EchapperCaracteresXML(it.key(), true), EchapperCaracteresXML(it.value(), false));
    QFile module(QDir(ADossier).filePath(AFichier));
    return module.open(QIODevice::WriteOnly)
           && module.write(TLangueFichier::Ecrire({{QStringLiteral("CHAINES"), chaines.toUtf8()}})) > 0;
}

} // namespace

// Every list kind shown by a display titles its columns with the catalogue's titles, never with
// their internal names; after a change of language the lists made again (the user coming back
// to the display) take the new language's titles, and after the change back the French ones.
TEST_F(BaseEcoleOuverte, LesListesTitrentLeursColonnesDuCatalogueAussiApresUnChangementDeLangue)
{
    // No language module loaded, and the language names and the interface's locale declared
    // again, in case a test run before dropped them.
    test::ReinitialiserLangueProgrammeEssai();
    TModulesProcessus::DeclarerResourceStrings({&ChoixLangue_RS_Francais, &ChoixLangue_RS_Italien,
                                                &ChoixLangue_RS_Anglais, &ChoixLangue_RS_LCIDInterface});
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    QTemporaryDir langue;
    ASSERT_TRUE(langue.isValid());
    {
        QFile config(QDir(langue.path()).filePath(QStringLiteral("Config.lng")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("en=essai_en.lng\nDefaut=essai_fr.lng\n");
    }
    ASSERT_TRUE(EcrireModuleLangue(langue.path(), QStringLiteral("essai_fr.lng"),
                                   {{QStringLiteral("ChoixLangue_RS_LCIDInterface"), QStringLiteral("1036")},
                                    {QStringLiteral("SupConstNom"), QStringLiteral("Nom")}}));
    ASSERT_TRUE(EcrireModuleLangue(langue.path(), QStringLiteral("essai_en.lng"),
                                   {{QStringLiteral("ChoixLangue_RS_LCIDInterface"), QStringLiteral("2057")},
                                    {QStringLiteral("SupConstNom"), QStringLiteral("Name")}}));
    TChangementDeLangue::DefinirDossierProgramme(langue.path());
    programme.Environnement.ChargerLangue = [] {
        (void)TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>(QLocale(QLocale::French)));
    };
    const QStringList adresses{
        QStringLiteral("PLANNINGS.MATIERES.LISTE"),         QStringLiteral("PLANNINGS.MODULESCURSUS.MODULES"),
        QStringLiteral("PLANNINGS.MODULESCURSUS.CURSUS"),   QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"),
        QStringLiteral("PLANNINGS.CLASSES.LISTE"),          QStringLiteral("PLANNINGS.ETUDIANTS.LISTE"),
        QStringLiteral("PLANNINGS.GROUPES.LISTE"),          QStringLiteral("PLANNINGS.SALLES.LISTE"),
        QStringLiteral("PLANNINGS.COURS.LISTE"),            QStringLiteral("PLANNINGS.DEMANDE.LISTE"),
        QStringLiteral("PLANNINGS.DEMANDE.HISTORIQUE"),     QStringLiteral("ABSENCES.PARENTS.PARENTS"),
        QStringLiteral("ABSENCES.GESTIONAPPELS.GESTIONAPPELS")};
    std::map<QString, QStringList> faux;
    QStringList nomsAnglais, nomsFrancais;
    bool page = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        for (const QString& adresse : adresses)
            if (TSXCompositionAffichage* composition = Afficher(programme, adresse); composition && composition->PanelZoneClientDyn())
                faux[adresse] = TitresFaux(*composition->PanelZoneClientDyn());
            else
                faux[adresse] = {QStringLiteral("(affichage absent)")};
        // The cursus list shown, the language changed on the language page and back.
        TSXCompositionAffichage* composition = Afficher(programme, QStringLiteral("PLANNINGS.MODULESCURSUS.CURSUS"));
        ASSERT_NE(composition, nullptr);
        QWidget ecran;
        ecran.resize(900, 600);
        auto* langues = dynamic_cast<TFramePreferenceLangue*>(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFramePreferenceLangue::NomClasse), &ecran));
        page = langues != nullptr;
        ASSERT_NE(langues, nullptr);
        // The list made again, as when the user comes back to the display.
        const auto revoir = [&] {
            (void)Afficher(programme, QStringLiteral("PLANNINGS.MODULESCURSUS.MODULES"));
            composition = Afficher(programme, QStringLiteral("PLANNINGS.MODULESCURSUS.CURSUS"));
            return composition ? composition->PanelZoneClientDyn() : nullptr;
        };
        langues->ComboBoxChoixLangues->ChangeIndex(int(TypeChoixLangue::CL_LangueAnglais));
        QCoreApplication::processEvents();
        QWidget* zone = revoir();
        ASSERT_NE(zone, nullptr);
        nomsAnglais = test::EnregistrerDessin(*zone).Textes;
        langues->ComboBoxChoixLangues->ChangeIndex(int(TypeChoixLangue::CL_LangueFrancais));
        QCoreApplication::processEvents();
        zone = revoir();
        ASSERT_NE(zone, nullptr);
        nomsFrancais = test::EnregistrerDessin(*zone).Textes;
        faux[QStringLiteral("retour au français")] = TitresFaux(*zone);
    });
    test::ReinitialiserLangueProgrammeEssai();
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    for (const auto& [adresse, noms] : faux)
        EXPECT_TRUE(noms.isEmpty()) << adresse.toStdString() << ": " << noms.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(page);
    EXPECT_TRUE(nomsAnglais.contains(QStringLiteral("Name"))) << "the cursus's name column in English";
    EXPECT_FALSE(nomsAnglais.contains(QStringLiteral("ColCursusLibelle")));
    EXPECT_TRUE(nomsFrancais.contains(QStringLiteral("Nom"))) << "and in French again";
    EXPECT_FALSE(nomsFrancais.contains(QStringLiteral("Name")));
}
