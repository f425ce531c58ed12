// The room, promotion and group lists the program shows, as the shared editing routines of the
// resource lists see them (their kinds, their rows by rank, their sort column), and the dialogs
// their common columns open on a copy of the reference base: the owner cell of the promotion and
// group lists sorts the list again on the owner; a publication changed by the service alone
// leaves the room and promotion lists as they were until the refresh after publication sorts
// them again; the family cell of the room, promotion and teacher lists ticks the row's resource
// under a sub-family; the access cell of the room list protects the room; the diplomas cell of
// the teacher list takes a preferred diploma from the teacher; an apprenticeship column of the
// teacher list opens the course detail of its teacher.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/AutreProprietaireEssai.h"
#include "app/mondes/listesalles/ListesCourantesRessources.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"
#include "app/testing/UtilisateurModifiantEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/selection/FicheSelectionAvecCoche.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/classes/ColonnesListeClasse.h"
#include "screens/listes/classes/InfoColonneOVListeClasse.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/dialogues/FicheProprio.h"
#include "screens/listes/edition/ActualisationListes.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/listes/salles/ecran/InfoColonneOVListeSalle.h"
#include "screens/parametres/familles/FicheChoixFamille.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <memory>
#include <set>
#include <vector>

using namespace orv;

namespace {

using TValeurRessource = std::function<uint32_t(uint32_t ARessource)>;

template <class T>
T* FicheVisibleCourante()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<T*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// What differs from one list to the other: its display, its catalogue, its screen and columns,
// how its resources are made, how it is sorted and how its selection is published.
struct TListeSalles
{
    using Fiche = TFicheListeSalle;
    using Colonne = TypeColonneSalle;
    using Courante = TListeCouranteSalles;
    static constexpr const char* Adresse = "PLANNINGS.SALLES.LISTE";
    static constexpr TypeEnumereListe Catalogue = TypeEnumereListe::ListeAffichageSalle;
    static constexpr TypeGenreListe Genre = TypeGenreListe::GL_Salle;
    static constexpr TypeGenreFamilles GenreFamilles = TypeGenreFamilles::GF_Salles;
    static constexpr Colonne Publication = Colonne::ColSallePubliable;
    static constexpr Colonne Famille = Colonne::ColSalleFamille;
    static constexpr Colonne Nom = Colonne::ColSalleNom;
    static QString NomColonne(Colonne AColonne) { return NomColonneSalle(AColonne); }
    static uint32_t Creer(TBaseXiOV& ABase, const QString& ACode, const QString& ANom) { return CreerSalleViaService(ABase, ACode, ANom, 20).Valeur(); }
    static void Trier(Fiche& AFiche) { AFiche.ListeSurTrierColonnes(); }
    static Possede<Courante> Affichee() { return ListeSallesAffichee(); }
};

struct TListeClasses
{
    using Fiche = TFicheListeClasse;
    using Colonne = TypeColonneClasse;
    using Courante = TListeCouranteClasses;
    static constexpr const char* Adresse = "PLANNINGS.CLASSES.LISTE";
    static constexpr TypeEnumereListe Catalogue = TypeEnumereListe::ListeAffichageClasse;
    static constexpr TypeGenreListe Genre = TypeGenreListe::GL_Classe;
    static constexpr TypeGenreFamilles GenreFamilles = TypeGenreFamilles::GF_Classes;
    static constexpr Colonne Proprietaire = Colonne::ColClasseProprietaire;
    static constexpr Colonne Publication = Colonne::ColClassePubliable;
    static constexpr Colonne Famille = Colonne::ColClasseFamille;
    static constexpr Colonne Nom = Colonne::ColClasseNom;
    static QString NomColonne(Colonne AColonne) { return NomColonneClasse(AColonne); }
    static uint32_t Creer(TBaseXiOV& ABase, const QString& ACode, const QString& ANom) { return CreerClasseViaService(ABase, ACode, ANom, 20).Valeur(); }
    static void Trier(Fiche& AFiche) { AFiche.ListeSurTrierColonnes(); }
    static Possede<Courante> Affichee() { return ListeClassesAffichee(); }
};

struct TListeGroupes
{
    using Fiche = TFicheListeGroupe;
    using Colonne = TypeColonneGroupe;
    using Courante = TListeCouranteGroupes;
    static constexpr const char* Adresse = "PLANNINGS.GROUPES.LISTE";
    static constexpr TypeEnumereListe Catalogue = TypeEnumereListe::ListeAffichageGroupe;
    static constexpr TypeGenreListe Genre = TypeGenreListe::GL_Groupe;
    static constexpr Colonne Proprietaire = Colonne::ColGroupeProprietaire;
    static QString NomColonne(Colonne AColonne) { return NomColonneGroupe(AColonne); }
    static uint32_t Creer(TBaseXiOV& ABase, const QString& ACode, const QString& ANom) { return CreerGroupe(ABase, ACode, ANom, 20).Valeur(); }
    static void Trier(Fiche& AFiche) { AFiche.ListeSurTrierColonnes(); }
    static Possede<Courante> Affichee() { return ListeGroupesAffichee(); }
};

struct TListeProfesseurs
{
    using Fiche = TFicheListeProfesseur;
    using Colonne = TypeColonneProf;
    using Courante = TListeCouranteProfesseurs;
    static constexpr const char* Adresse = "PLANNINGS.PROFESSEURS.LISTE";
    static constexpr TypeEnumereListe Catalogue = TypeEnumereListe::ListeAffichageProf;
    static constexpr TypeGenreListe Genre = TypeGenreListe::GL_Professeur;
    static constexpr TypeGenreFamilles GenreFamilles = TypeGenreFamilles::GF_Professeurs;
    static constexpr Colonne Famille = Colonne::ColProfFamille;
    static constexpr Colonne Nom = Colonne::ColProfNom;
    static QString NomColonne(Colonne AColonne) { return NomColonneProf(AColonne); }
    static uint32_t Creer(TBaseXiOV& ABase, const QString& ACode, const QString& ANom)
    {
        return CreerProfesseurViaService(ABase, ACode, ANom, QString(), 0).Valeur();
    }
    static void Trier(Fiche& AFiche) { AFiche.ListeSurTrierColonnes(); }
    static Possede<Courante> Affichee() { return ListeProfesseursAffichee(); }
};

// Four resources made through the service and extracted, so that the list shows them (the
// reference base's resources are not all extracted).
template <class L>
std::vector<uint32_t> CreerRessourcesExtraites(TNetBaseTrans& ANet, TBaseXiOV& ABase, const char* APrefixe)
{
    std::vector<uint32_t> r;
    for (const char* suffixe : {"A", "B", "C", "D"}) {
        const QString code = QString::fromLatin1(APrefixe) + QString::fromLatin1(suffixe);
        const uint32_t n = L::Creer(ABase, code, QStringLiteral("Courante ") + code);
        EXPECT_NE(n, 0u) << code.toStdString();
        if (n != 0)
            r.push_back(n);
    }
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    for (const uint32_t n : r)
        EXPECT_TRUE(test::MarquerExtraitesEssai(ABase, {n}));
    t->Commit();
    return r;
}

// The columns shown in the list of the open base's catalogue.
template <class L>
void MontrerColonnes(TNetBaseTrans& ANet, std::initializer_list<typename L::Colonne> AColonnes)
{
    auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
    TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
    ASSERT_NE(catalogue, nullptr);
    for (const typename L::Colonne colonne : AColonnes) {
        ASSERT_TRUE(catalogue->ChercherInfosColonneParNom(L::Catalogue, L::NomColonne(colonne)))
            << L::NomColonne(colonne).toStdString();
        catalogue->Courant().Attributs.Inclure(TypeAttributColonne::ColVisible);
        ASSERT_TRUE(catalogue->EnregistrerCourant());
    }
}

// The list of the tab, sorted on that column and made again.
template <class L>
typename L::Fiche* ListeTriee(typename L::Colonne AColonne)
{
    auto* liste = test::AfficherListeProgrammeEssai<typename L::Fiche>(QString::fromLatin1(L::Adresse));
    if (!liste)
        return nullptr;
    liste->Liste()->DefinirColonneTri(1, L::NomColonne(AColonne));
    L::Trier(*liste);
    liste->ActualiserListe();
    return liste;
}

// The resources in the list's order, read through the list as the shared routines see it
// (headers and rows of other relations left out).
std::vector<uint32_t> RessourcesDansLOrdre(const IListeCouranteRessources& AListe, TBaseXiOV& ABase)
{
    std::vector<uint32_t> r;
    TypeRelationRessources relation;
    for (uint32_t rang = 1; rang <= AListe.NombreLignes(); ++rang)
        if (ABase.XiRelationRessources()->TryGet(AListe.NumeroDuRang(rang), relation)
            && relation.NumeroRessource1 == relation.NumeroRessource2)
            r.push_back(relation.NumeroRessource2);
    return r;
}

uint32_t RangDe(const IListeCouranteRessources& AListe, TBaseXiOV& ABase, uint32_t ARessource)
{
    const uint32_t relation = ABase.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(ARessource, ARessource);
    for (uint32_t rang = 1; rang <= AListe.NombreLignes(); ++rang)
        if (AListe.NumeroDuRang(rang) == relation)
            return rang;
    return 0;
}

// The resource of the row of that rank; 0 for a heading, a row of another relation or no row.
uint32_t RessourceDuRang(const IListeCouranteRessources& AListe, TBaseXiOV& ABase, uint32_t ARang)
{
    TypeRelationRessources relation;
    if (ARang == 0 || ARang > AListe.NombreLignes() || !ABase.XiRelationRessources()->TryGet(AListe.NumeroDuRang(ARang), relation)
        || relation.NumeroRessource1 != relation.NumeroRessource2)
        return 0;
    return relation.NumeroRessource2;
}

// Every value the list is sorted on forms one run of rows.
bool ValeursGroupees(const std::vector<uint32_t>& ARessources, const TValeurRessource& AValeur)
{
    std::set<uint32_t> vues;
    for (size_t i = 0; i < ARessources.size(); ++i) {
        const uint32_t v = AValeur(ARessources[i]);
        if (i > 0 && AValeur(ARessources[i - 1]) == v)
            continue;
        if (!vues.insert(v).second)
            return false;
    }
    return true;
}

// A resource inside a run of three equal values: changed, it splits its run unless the list is
// sorted again. 0 when none.
uint32_t RessourceAuMilieu(const std::vector<uint32_t>& ARessources, const TValeurRessource& AValeur)
{
    for (size_t i = 1; i + 1 < ARessources.size(); ++i)
        if (AValeur(ARessources[i - 1]) == AValeur(ARessources[i]) && AValeur(ARessources[i]) == AValeur(ARessources[i + 1]))
            return ARessources[i];
    return 0;
}

// The place among the list's columns of the column of that kind; -1 when it is not shown.
template <class L>
int32_t ColonneDeListeCourante(typename L::Fiche& AFiche, typename L::Colonne AColonne)
{
    int32_t col = -1;
    for (int32_t c = 0; c < AFiche.Liste()->Liste()->ColCount(); ++c)
        if (auto* colonne = AFiche.ColonneAffichee(c); colonne && colonne->Genre() == AColonne)
            col = c;
    return col;
}

// The dialogs that a double-clicked cell opens, answered as a user does: the first by the
// test's answer, and each later one closed by Escape. A cell whose dialog is validated walks on
// to the next row's cell and opens its dialog too; Escape there leaves that row as it was and ends
// the walk. A rounded window of the first one's class shown counts as one opening until it is
// answered: a window that its own set-up hides and shows again is still the one opening.
class TReponsesDialogues : public QObject
{
public:
    using TypeReponse = std::function<void(QWidget& ADialogue)>;

    explicit TReponsesDialogues(TypeReponse APremiere)
        : FPremiere(std::move(APremiere))
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~TReponsesDialogues() override { QApplication::instance()->removeEventFilter(this); }

    int Ouvertures() const { return FOuvertures; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override
    {
        if (AEvent->type() != QEvent::Show || !AObjet->isWidgetType())
            return false;
        auto* fenetre = static_cast<QWidget*>(AObjet);
        if (!fenetre->isWindow() || !dynamic_cast<TSXCustomFormArrondie*>(fenetre))
            return false;
        for (const QPointer<QWidget>& attendu : FAttendus)
            if (attendu == fenetre)
                return false;
        // Only the dialogs of the first one's class: a waiting box the change shows on a busy
        // machine is no opening of the walk, and closes itself.
        if (FOuvertures > 0 && typeid(*fenetre) != *FGenre)
            return false;
        if (FOuvertures == 0)
            FGenre = &typeid(*fenetre);
        const int rang = FOuvertures++;
        FAttendus.emplace_back(fenetre);
        QPointer<QWidget> dialogue(fenetre);
        // Answered from the event loop the dialog runs, once it is on show.
        QTimer::singleShot(20, this, [this, dialogue, rang] {
            std::erase_if(FAttendus, [&](const QPointer<QWidget>& p) { return !p || p == dialogue; });
            if (!dialogue || !dialogue->isVisible())
                return;
            if (rang == 0)
                FPremiere(*dialogue);
            else
                QTest::keyClick(dialogue.data(), Qt::Key_Escape);
        });
        return false;
    }

private:
    TypeReponse FPremiere;
    std::vector<QPointer<QWidget>> FAttendus;
    const std::type_info* FGenre = nullptr;
    int FOuvertures = 0;
};

// The main window that shows the list on show, as the user has it; before a test arms the timer
// of a dialog the list opens, which the wait for the window would run too early.
inline void MontrerFenetreDe(QWidget& AListe)
{
    QWidget* fenetre = AListe.window();
    if (fenetre->isVisible())
        return;
    fenetre->resize(1280, 1024);
    fenetre->show();
    QApplication::processEvents();
}

// The cell of that column on the row of that rank double-clicked, as a user edits it, in the
// list the main window shows; an in-place input the walk opens after the cell is left with
// Escape.
template <class L>
void DoubleCliquerCellule(typename L::Fiche& AFiche, typename L::Colonne AColonne, uint32_t ARang)
{
    const int32_t col = ColonneDeListeCourante<L>(AFiche, AColonne);
    ASSERT_GE(col, 0) << L::NomColonne(AColonne).toStdString();
    ASSERT_NE(ARang, 0u);
    MontrerFenetreDe(AFiche);
    test::TSaisiesAuClavier saisies;
    test::DoubleCliquerCellule(*AFiche.Liste(), col, ARang);
}

// The row of that rank alone selected by a click on it, which publishes the selection.
template <class L>
void SelectionnerRang(typename L::Fiche& AFiche, uint32_t ARang)
{
    test::CliquerLigne(*AFiche.Liste(), ARang);
}

template <class L>
class ListesRessourcesCourantesBaseOuverte : public testing::Test
{
protected:
    void TearDown() override
    {
        InfosListes()[size_t(L::Genre)].Selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
};

template <class L>
using ProprietaireListesRessourcesCourantes = ListesRessourcesCourantesBaseOuverte<L>;
template <class L>
using PublicationListesRessourcesCourantes = ListesRessourcesCourantesBaseOuverte<L>;
template <class L>
using FamilleListesRessourcesCourantes = ListesRessourcesCourantesBaseOuverte<L>;

using TListesAvecProprietaire = testing::Types<TListeClasses, TListeGroupes>;
using TListesAvecPublication = testing::Types<TListeSalles, TListeClasses>;
using TListesAvecFamille = testing::Types<TListeSalles, TListeClasses, TListeProfesseurs>;
TYPED_TEST_SUITE(ProprietaireListesRessourcesCourantes, TListesAvecProprietaire);
TYPED_TEST_SUITE(PublicationListesRessourcesCourantes, TListesAvecPublication);
TYPED_TEST_SUITE(FamilleListesRessourcesCourantes, TListesAvecFamille);

} // namespace

// The owner given in the owner cell to the selected row by the supervisor: the dialog opens, the
// user clicked in its owner list becomes the owner in the base and the list, sorted on the
// owner, is sorted again. The list the displays show answers the shared routines with its
// kinds, its rows by rank and its sort column.
TYPED_TEST(ProprietaireListesRessourcesCourantes, LeProprietaireDonneDansSaCelluleRetrieLaListe)
{
    using L = TypeParam;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // Only an administrator of the profile may hand the resources to another user.
    programme.Login = QStringLiteral("ZIR");
    bool dialogue = false, listeOuverte = false, verifie = false;
    QString choisi;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        MontrerColonnes<L>(ANet, {L::Proprietaire});
        const std::vector<uint32_t> creees = CreerRessourcesExtraites<L>(ANet, ABase, "PRO");
        ASSERT_EQ(creees.size(), 4u);
        typename L::Fiche* liste = ListeTriee<L>(L::Proprietaire);
        ASSERT_NE(liste, nullptr) << "the tab shows no list of its kind";
        const Possede<typename L::Courante> courante = L::Affichee();
        ASSERT_NE(courante, nullptr);
        EXPECT_EQ(courante->GenreListe(), L::Genre);
        EXPECT_EQ(courante->ColonneTri(), L::NomColonne(L::Proprietaire));
        EXPECT_EQ(courante->NumeroDuRang(0), 0u);
        EXPECT_EQ(courante->NumeroDuRang(courante->NombreLignes() + 1), 0u);

        const TValeurRessource proprietaire = [&ABase](uint32_t AR) { return ABase.XiRessource()->Get(AR).Proprietaire; };
        const std::vector<uint32_t> ordre = RessourcesDansLOrdre(*courante, ABase);
        for (const uint32_t n : creees)
            EXPECT_NE(RangDe(*courante, ABase, n), 0u) << "a resource of the test is not listed";
        ASSERT_TRUE(ValeursGroupees(ordre, proprietaire));
        const uint32_t ressource = RessourceAuMilieu(ordre, proprietaire);
        ASSERT_NE(ressource, 0u) << "three resources of one owner among " << ordre.size();
        const uint32_t avant = proprietaire(ressource);
        const uint32_t rang = RangDe(*courante, ABase, ressource);
        SelectionnerRang<L>(*liste, rang);
        ASSERT_EQ(InfosListes()[size_t(L::Genre)].Selection.Count(), 1);
        EXPECT_EQ(courante->Selection(), std::vector<uint32_t>{courante->NumeroDuRang(rang)});

        ASSERT_NE(test::AjouterUtilisateurModifiantEssai(ABase, QStringLiteral("Second modifiant des ressources")), 0u)
            << "the second user was not added to the program's users file";
        QObject garde;
        QTimer::singleShot(20, &garde, [&] {
            TFicheProprio* f = FicheVisibleCourante<TFicheProprio>();
            dialogue = f != nullptr;
            if (!f)
                return;
            choisi = test::DonnerAutreProprietaire(*f, listeOuverte);
        });
        DoubleCliquerCellule<L>(*liste, L::Proprietaire, rang);
        EXPECT_TRUE(listeOuverte) << "the owner list is closed to the administrator";
        ASSERT_FALSE(choisi.isEmpty()) << "the dialog offers another user";
        EXPECT_NE(proprietaire(ressource), avant) << programme.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(proprietaire(ressource), ABase.XiCopieUtilisateur()->GetCopieUtilisateurDeNom(choisi))
            << "the resource goes to another user than the one clicked";
        EXPECT_TRUE(ValeursGroupees(RessourcesDansLOrdre(*courante, ABase), proprietaire)) << "not sorted again";
        EXPECT_NE(RangDe(*courante, ABase, ressource), rang);
        verifie = true;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogue) << "the owner dialog did not open";
    EXPECT_TRUE(verifie);
}

// A publication changed by the service alone leaves the row where it was; the refresh the
// publication commands run over the list the displays show sorts the list again.
TYPED_TEST(PublicationListesRessourcesCourantes, LaPublicationChangeeRetrieLaListeTrieeSurElle)
{
    using L = TypeParam;
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        MontrerColonnes<L>(ANet, {L::Publication});
        ASSERT_EQ(CreerRessourcesExtraites<L>(ANet, ABase, "PUB").size(), 4u);
        ASSERT_NE(ListeTriee<L>(L::Publication), nullptr) << "the tab shows no list of its kind";
        const Possede<typename L::Courante> courante = L::Affichee();
        ASSERT_NE(courante, nullptr);
        EXPECT_EQ(courante->ColonneTri(), L::NomColonne(L::Publication));

        const TValeurRessource publie = [&ABase](uint32_t AR) { return ABase.XiRessource()->Get(AR).EstPublie ? 1u : 0u; };
        ASSERT_TRUE(ValeursGroupees(RessourcesDansLOrdre(*courante, ABase), publie));
        const uint32_t ressource = RessourceAuMilieu(RessourcesDansLOrdre(*courante, ABase), publie);
        ASSERT_NE(ressource, 0u);
        const uint32_t rang = RangDe(*courante, ABase, ressource);
        ASSERT_TRUE(ModifierPublicationViaService(ABase, ressource, publie(ressource) == 0));
        EXPECT_EQ(RangDe(*courante, ABase, ressource), rang);
        EXPECT_FALSE(ValeursGroupees(RessourcesDansLOrdre(*courante, ABase), publie));

        ActualiserApresPublication(courante.get());
        EXPECT_TRUE(ValeursGroupees(RessourcesDansLOrdre(*courante, ABase), publie)) << "not sorted again";
        EXPECT_NE(RangDe(*courante, ABase, ressource), rang);
        verifie = true;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(verifie);
}

// The family cell of the selected row opens the family chooser of the list's kind; the
// sub-family ticked there and validated holds the row's resource in the base.
TYPED_TEST(FamilleListesRessourcesCourantes, LaCelluleDeFamilleClasseLaRessourceSousLaRubriqueCochee)
{
    using L = TypeParam;
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool dialogue = false, avant = true, apres = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        MontrerColonnes<L>(ANet, {L::Famille});
        const std::vector<uint32_t> creees = CreerRessourcesExtraites<L>(ANet, ABase, "FAM");
        ASSERT_EQ(creees.size(), 4u);
        uint32_t famille = 0, rubrique = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeFamille f;
            ABase.XiFamille()->InitialiserArticle(f);
            f.Nom = QStringLiteral("Famille de la cellule");
            f.Genres = TypeGenresFamilles({L::GenreFamilles});
            famille = ABase.XiFamille()->CreerCS(f);
            TypeSousFamille s;
            s.NumeroFamille = famille;
            s.Nom = QStringLiteral("Rubrique de la cellule");
            rubrique = ABase.XiSousFamille()->CreerCS(s);
            t->Commit();
        }
        ASSERT_NE(rubrique, 0u);
        const auto classee = [&ABase, rubrique](uint32_t AElement) {
            TypeRelationFamille r;
            for (const uint32_t n : ABase.XiRelationFamille()->NumerosArticles())
                if (ABase.XiRelationFamille()->TryGet(n, r) && r.NumeroElement == AElement && r.NumeroSousFamille == rubrique
                    && r.GenreFamille == L::GenreFamilles)
                    return true;
            return false;
        };
        typename L::Fiche* liste = ListeTriee<L>(L::Nom);
        ASSERT_NE(liste, nullptr) << "the tab shows no list of its kind";
        const Possede<typename L::Courante> courante = L::Affichee();
        ASSERT_NE(courante, nullptr);
        const uint32_t ressource = creees[1];
        avant = classee(ressource);
        const uint32_t rang = RangDe(*courante, ABase, ressource);
        ASSERT_NE(rang, 0u);
        SelectionnerRang<L>(*liste, rang);
        const uint32_t suivante = RessourceDuRang(*courante, ABase, rang + 1);

        // The sub-family's tick clicked in the chooser's list, then "Valider".
        TReponsesDialogues reponses([&](QWidget& ADialogue) {
            auto* f = dynamic_cast<TFicheChoixFamille*>(&ADialogue);
            dialogue = f != nullptr;
            if (!f) {
                ADialogue.close();
                return;
            }
            const std::vector<TypeFamilleChoix>& familles = f->Matrice().Familles();
            TOzMStringList& grille = *f->ListeFamille()->Liste();
            for (size_t i = 0; i < familles.size(); ++i)
                if (familles[i].Numero == famille)
                    QTest::mouseClick(grille.viewport(), Qt::LeftButton, {}, grille.CellRect(int32_t(2 * i), 1).center());
            test::CliquerBouton(*f->BtnValider());
        });
        DoubleCliquerCellule<L>(*liste, L::Famille, rang);
        apres = classee(ressource);
        // The walk went on to the next row's chooser, closed by Escape: that row is left as it was.
        if (suivante != 0) {
            EXPECT_EQ(reponses.Ouvertures(), 2) << "the walk did not go on to the next row";
            EXPECT_FALSE(classee(suivante)) << "the next row was classified by the closed chooser";
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogue) << "the family chooser did not open";
    EXPECT_FALSE(avant);
    EXPECT_TRUE(apres) << programme.Messages.join(QLatin1Char('|')).toStdString();
}

// The access cell of a room opens "Droits d'accès" on that room; the protected box ticked and
// validated protects the room in the base.
TEST(ListesRessourcesCourantesBaseOuverte, LaCelluleDAccesProtegeLaSalle)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool dialogue = false;
    TypeProtectionAcces avant = TypeProtectionAcces::AccesProtege, apres = TypeProtectionAcces::AccesLibre;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        MontrerColonnes<TListeSalles>(ANet, {TypeColonneSalle::ColSalleAcces});
        const std::vector<uint32_t> salles = CreerRessourcesExtraites<TListeSalles>(ANet, ABase, "ACC");
        ASSERT_EQ(salles.size(), 4u);
        TFicheListeSalle* liste = ListeTriee<TListeSalles>(TypeColonneSalle::ColSalleNom);
        ASSERT_NE(liste, nullptr);
        const Possede<TListeCouranteSalles> courante = ListeSallesAffichee();
        ASSERT_NE(courante, nullptr);
        const uint32_t salle = salles[2];
        avant = ABase.XiRessource()->Get(salle).Protection;
        const uint32_t rang = RangDe(*courante, ABase, salle);
        SelectionnerRang<TListeSalles>(*liste, rang);
        const uint32_t suivante = RessourceDuRang(*courante, ABase, rang + 1);
        const TypeProtectionAcces suivanteAvant =
            suivante != 0 ? ABase.XiRessource()->Get(suivante).Protection : TypeProtectionAcces::AccesLibre;

        // The dialog "Droits d'accès": its protected box clicked, then "Valider".
        TReponsesDialogues reponses([&](QWidget& ADialogue) {
            auto* f = dynamic_cast<TSXSkinFormArrondie*>(&ADialogue);
            // The skinned controls have no meta-object of their own: they are told apart by type.
            TSXSkinCheckBox* protege = nullptr;
            TSXbsSkinButton* valider = nullptr;
            if (f)
                for (QWidget* w : f->findChildren<QWidget*>()) {
                    if (auto* c = dynamic_cast<TSXSkinCheckBox*>(w); c && !protege)
                        protege = c;
                    if (auto* b = dynamic_cast<TSXbsSkinButton*>(w); b && b->Caption() == Txt_(u"SupConstValider1"))
                        valider = b;
                }
            dialogue = f != nullptr && f->Caption() == Txt_(u"EcrProteTitreFenetre") && protege && valider;
            if (!dialogue) {
                ADialogue.close();
                return;
            }
            QTest::mouseClick(protege, Qt::LeftButton, {}, QPoint(5, 8));
            QApplication::processEvents();
            test::CliquerBouton(*valider);
        });
        DoubleCliquerCellule<TListeSalles>(*liste, TypeColonneSalle::ColSalleAcces, rang);
        apres = ABase.XiRessource()->Get(salle).Protection;
        if (suivante != 0) {
            EXPECT_EQ(reponses.Ouvertures(), 2) << "the walk did not go on to the next row";
            EXPECT_EQ(ABase.XiRessource()->Get(suivante).Protection, suivanteAvant)
                << "the next room's access was changed by the closed dialog";
        }
        InfosListes()[size_t(TypeGenreListe::GL_Salle)].Selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogue) << "the access-rights dialog did not open";
    EXPECT_EQ(avant, TypeProtectionAcces::AccesLibre);
    EXPECT_EQ(apres, TypeProtectionAcces::AccesProtege) << programme.Messages.join(QLatin1Char('|')).toStdString();
}

// The diplomas cell of a teacher opens the tick-and-expand dialog of the selected teachers; the
// preferred class unticked there and validated is no longer the teacher's.
TEST(ListesRessourcesCourantesBaseOuverte, LaCelluleDesDiplomesRetireLeDiplomeDecoche)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool dialogue = false, avant = false, apres = true;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        MontrerColonnes<TListeProfesseurs>(ANet, {TypeColonneProf::ColProfDiplomes});
        const std::vector<uint32_t> profs = CreerRessourcesExtraites<TListeProfesseurs>(ANet, ABase, "DIP");
        ASSERT_EQ(profs.size(), 4u);
        const uint32_t classe = CreerClasseViaService(ABase, QStringLiteral("CDIPC"), QStringLiteral("Classe de la cellule"), 12).Valeur();
        ASSERT_NE(classe, 0u);
        const uint32_t prof = profs[0];
        ASSERT_TRUE(AjouterDiplomePreferentielTableauViaService(ABase, {prof}, classe));
        TXiRelationProfesseurDiplome& liens = *ABase.XiRelationProfesseurDiplome();
        avant = liens.NumeroArticleDeProfesseurDiplome(prof, classe) != 0;
        TFicheListeProfesseur* liste = ListeTriee<TListeProfesseurs>(TypeColonneProf::ColProfNom);
        ASSERT_NE(liste, nullptr);
        const Possede<TListeCouranteProfesseurs> courante = ListeProfesseursAffichee();
        ASSERT_NE(courante, nullptr);
        const uint32_t rang = RangDe(*courante, ABase, prof);
        SelectionnerRang<TListeProfesseurs>(*liste, rang);

        TReponsesDialogues reponses([&](QWidget& ADialogue) {
            auto* f = dynamic_cast<TFicheSelectionAvecCoche*>(&ADialogue);
            dialogue = f != nullptr;
            if (!f) {
                ADialogue.close();
                return;
            }
            // Sorted by assignment: the ticked class comes first; a click on its tick clears it.
            TSXSkinListe* lignes = f->ListeSelection();
            TOzMStringList* l = lignes->Liste();
            const QRect coche = l->CellRect(lignes->NumeroColonneParNom(QStringLiteral("1")), lignes->FixedRows());
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, coche.center());
            test::CliquerBouton(*f->BoutonValider());
        });
        DoubleCliquerCellule<TListeProfesseurs>(*liste, TypeColonneProf::ColProfDiplomes, rang);
        apres = liens.NumeroArticleDeProfesseurDiplome(prof, classe) != 0;
        InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogue) << "the tick-and-expand dialog did not open";
    EXPECT_TRUE(avant);
    EXPECT_FALSE(apres);
}

// The apprenticeship column T1 of a teacher opens the course detail of that teacher under the
// sub-family "T1" of the course family "CFA".
TEST(ListesRessourcesCourantesBaseOuverte, LaColonneT1OuvreLeDetailDesCoursDuProfesseur)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QString titre;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            ABase.ParametresConfiguration()->FActivationCFA = true;
            TypeFamille f;
            ABase.XiFamille()->InitialiserArticle(f);
            f.Nom = QStringLiteral("CFA");
            f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Cours});
            TypeSousFamille t1;
            t1.NumeroFamille = ABase.XiFamille()->CreerCS(f);
            t1.Nom = QStringLiteral("T1");
            ASSERT_NE(ABase.XiSousFamille()->CreerCS(t1), 0u);
            t->Commit();
        }
        MontrerColonnes<TListeProfesseurs>(ANet, {TypeColonneProf::ColProfT1Periode});
        const std::vector<uint32_t> profs = CreerRessourcesExtraites<TListeProfesseurs>(ANet, ABase, "TXD");
        ASSERT_EQ(profs.size(), 4u);
        TFicheListeProfesseur* liste = ListeTriee<TListeProfesseurs>(TypeColonneProf::ColProfNom);
        ASSERT_NE(liste, nullptr);
        const Possede<TListeCouranteProfesseurs> courante = ListeProfesseursAffichee();
        ASSERT_NE(courante, nullptr);
        const uint32_t rang = RangDe(*courante, ABase, profs[3]);

        // The detail read, then closed by Escape.
        TReponsesDialogues reponses([&](QWidget& ADialogue) {
            if (auto* f = dynamic_cast<TSXSkinFormArrondie*>(&ADialogue))
                titre = f->Caption();
            QTest::keyClick(&ADialogue, Qt::Key_Escape);
        });
        DoubleCliquerCellule<TListeProfesseurs>(*liste, TypeColonneProf::ColProfT1Periode, rang);
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(titre.contains(QStringLiteral("Courante TXDD"))) << titre.toStdString();
}
