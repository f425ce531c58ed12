// The letter-template list offscreen over the real skinned list and a fake of its world: the
// filter combo with and without students managed one by one, the title rows that never select
// nor edit, the selection published for the letter display, the rename from the label cell
// (same label, taken name, refused service), the deletion (an absence's template refused with
// its name, a delivered one skipped, two lines do nothing), the duplication under copy names
// (carrying what is typed in the letter display beside the list), the context menu.

#include "screens/messagerie/modeles/FicheListeCourriers.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MenusEssai.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/messagerie/editeur/FrameRichTextWPToolsOV.h"
#include "screens/messagerie/modeles/AffichageListeLettreType.h"
#include "screens/messagerie/modeles/FicheAffichageCourrier.h"
#include "screens/messagerie/modeles/ImportLettreType.h"
#include "core/serialisation/Stream.h"
#include "mail/courrier/CourrierOV.h"
#include "screens/messagerie/modeles/InfoColonneOVListeLettresTypes.h"
#include "screens/messagerie/modeles/testing/EcranListeModelesEssai.h"
#include "screens/messagerie/modeles/testing/MondeModelesMessagesEssai.h"
#include "users/parametres/InfosListes.h"

#include "platform/rtl/Possede.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;
using Col = TypeColonneCourrier;

class FicheListeCourriersEssai
    : public ::testing::Test,
      protected test::TEcranListeModelesEssai<TFicheListeCourriers, TInfoColonneOVListeLettresTypes>
{
protected:
    FicheListeCourriersEssai()
    {
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("SupListeCourrierTitreLettresEnseignants"), QStringLiteral("Lettres aux enseignants")},
             {QStringLiteral("SupListeCourrierTitreLettresEtudiants"), QStringLiteral("Lettres aux étudiants")},
             {QStringLiteral("SupListeCourrierTitreLettresParents"), QStringLiteral("Lettres aux parents")},
             {QStringLiteral("SupCourrierModeleDivers"), QStringLiteral("Divers")},
             {QStringLiteral("EcrListeCourrierToutesLesLettresTypes"), QStringLiteral("Toutes")},
             {QStringLiteral("SupConstLettresTypes"), QStringLiteral("Lettres types")},
             {QStringLiteral("SupConstNouvelle1"), QStringLiteral("Nouvelle")},
             {QStringLiteral("EcrListeCourrierDupliquerLaSelection"), QStringLiteral("Dupliquer la sélection")},
             {QStringLiteral("EcrListeCourrierRecupererLettreType"), QStringLiteral("Récupérer des lettres types")},
             {QStringLiteral("SupAffCourrierCopiePrefixe"), QStringLiteral("Copie ")},
             {QStringLiteral("SupAffCourrierCopieDe"), QStringLiteral("Copie de %s")},
             {QStringLiteral("SupAffCourrierNiemeCopieDe"), QStringLiteral("Copie %d de %s")},
             {QStringLiteral("SupConstLettreTypeDejaPresente"), QStringLiteral("déjà présente")},
             {QStringLiteral("SupConstLettreTypeIntrouvable"), QStringLiteral("introuvable %s")},
             {QStringLiteral("EcrListeCourrierLettreTypeUtiliseeAbsences"), QStringLiteral("utilisée : %s")},
             {QStringLiteral("EcrListeCourrierSupprimerLettreType"), QStringLiteral("supprimer %s ?")},
             {QStringLiteral("EcrListeCourrierMenuDupliquer"), QStringLiteral("Dupliquer")},
             {QStringLiteral("EcrListeCourrierMenuSupprimer"), QStringLiteral("Supprimer")},
             {QStringLiteral("EcrAffCourrierEnregistrementImpossible"), QStringLiteral("%s non enregistrée : %s")}}));
        Avis = M.Lettre("Avis", G::GIM_Enseignant, CM::CM_Divers, QByteArray("avis"));
        Convocation = M.Lettre("Convocation", G::GIM_Enseignant, CM::CM_Divers, QByteArray("convocation"));
        Retard = M.Lettre("Retard", G::GIM_Etudiant, CM::CM_Absence, QByteArray("retard"));
        Reunion = M.Lettre("Réunion", G::GIM_Parent, CM::CM_Absence, QByteArray("reunion"));
    }
    TFicheListeCourriers& Ouvrir() { return OuvrirDeTaille(400, 600); }
    TAffichageListeLettreType& Table() { return *Fiche->TableAffichage(); }
    // The rank of a template's row in the table's display order.
    uint32_t Rang(uint32_t ANumero) { return Table().RangDuNumero(ANumero); }
    // The templates' rows clicked (Ctrl held after the first), the list brought on show first.
    void Selectionner(std::vector<uint32_t> ANumeros)
    {
        if (!ANumeros.empty()) {
            if (!Fiche->isVisible()) {
                Fiche->show();
                Parent.show();
                QApplication::processEvents();
            }
            std::vector<uint32_t> rangs;
            for (uint32_t n : ANumeros)
                rangs.push_back(Rang(n));
            test::CliquerLignes(*Fiche->Liste(), rangs);
            return;
        }
        // Set in code: the selection emptied at once, then the handler a click runs.
        Fiche->Liste()->DeselectionnerLignes();
        Fiche->ListeCourriersSurSelection();
    }
    void EditerLibelle(uint32_t ANumero) { EditerLibelleALaLigne(Ligne(Rang(ANumero))); }
    // The duplicate button clicked, the list on show in its window; the number of the template
    // the click created, 0 for none.
    uint32_t Dupliquer()
    {
        Fiche->show();
        Parent.show();
        QApplication::processEvents();
        std::set<uint32_t> avant;
        for (const auto& [numero, lettre] : M.Lettres)
            avant.insert(numero);
        test::CliquerBouton(*Fiche->BoutonDupliquer());
        for (const auto& [numero, lettre] : M.Lettres)
            if (!avant.count(numero))
                return numero;
        return 0;
    }
    QStringList Libelles()
    {
        QStringList r;
        for (uint32_t rang = 1; rang <= Table().NombreArticlesVisibles(); ++rang) {
            TypeAffichageListeLettreType L;
            if (Table().GetElementDeRang(rang, false, L))
                r << (L.EstTitre ? QStringLiteral("# ") + L.GenreDestinataire : L.LettreType.Libelle);
        }
        return r;
    }

    uint32_t Avis = 0;
    uint32_t Convocation = 0;
    uint32_t Retard = 0;
    uint32_t Reunion = 0;
};

TEST_F(FicheListeCourriersEssai, LeFiltreSuitLaGestionParEleves)
{
    struct Cas
    {
        bool ParEleves;
        int32_t FiltreGarde;
        int32_t Lignes;
        int32_t Choisie;
        QStringList Attendus;
    };
    const QStringList enseignants{QStringLiteral("# Lettres aux enseignants"), QStringLiteral("Avis"), QStringLiteral("Convocation")};
    for (const Cas& c : {Cas{false, 3, 2, 1, enseignants}, Cas{false, 0, 2, 0, enseignants},
                         Cas{true, 3, 4, 3, {QStringLiteral("# Lettres aux parents"), QStringLiteral("Réunion")}},
                         Cas{true, 0, 4, 0,
                             enseignants + QStringList{QStringLiteral("# Lettres aux étudiants"), QStringLiteral("Retard"),
                                                       QStringLiteral("# Lettres aux parents"), QStringLiteral("Réunion")}}}) {
        Fermer();
        M.ParEleves = c.ParEleves;
        M.Filtre = c.FiltreGarde;
        Ouvrir();
        EXPECT_EQ(Fiche->ComboLettreType()->count(), c.Lignes) << c.ParEleves << c.FiltreGarde;
        EXPECT_EQ(Fiche->ComboLettreType()->currentIndex(), c.Choisie) << c.ParEleves << c.FiltreGarde;
        EXPECT_EQ(Libelles(), c.Attendus) << c.ParEleves << c.FiltreGarde;
    }

    // Choosing a line keeps it in the user's settings and shows its kind only.
    M.ParEleves = true;
    Fiche->show();
    Parent.show();
    QApplication::processEvents();
    test::ChoisirDansLaListe(*Fiche->ComboLettreType(), 2);
    ASSERT_EQ(Fiche->ComboLettreType()->currentIndex(), 2);
    EXPECT_EQ(M.Filtre, 2);
    EXPECT_EQ(Libelles(), (QStringList{QStringLiteral("# Lettres aux étudiants"), QStringLiteral("Retard")}));
}

TEST_F(FicheListeCourriersEssai, LaSelectionEstPublieeEtUnTitreNeSeSelectionneJamais)
{
    Ouvrir();
    EXPECT_FALSE(Fiche->ListeCourriersSurRequeteSelection(Ligne(1))) << "the teachers' title row";
    EXPECT_TRUE(Fiche->ListeCourriersSurRequeteSelection(Ligne(Rang(Avis))));
    EXPECT_FALSE(Fiche->BoutonDupliquer()->isEnabled());

    // A title line selected with templates is dropped from the selection (set in code: no click
    // selects a title line, the list refuses it; the handler must still drop one).
    Fiche->Liste()->AjouterSelection(1);
    Fiche->Liste()->AjouterSelection(Rang(Convocation));
    Fiche->ListeCourriersSurSelection();
    EXPECT_EQ(M.Selection, std::vector<uint32_t>{Convocation});
    EXPECT_GE(M.Rafraichissements, 1) << "the letter display follows";
    EXPECT_TRUE(Fiche->BoutonDupliquer()->isEnabled());

    // A template gone since the list was built: told, refused.
    M.Lettres.erase(Avis);
    EXPECT_FALSE(Fiche->ListeCourriersSurRequeteSelection(Ligne(Rang(Avis))));
    EXPECT_EQ(M.Messages.size(), 1);

    // The single selected one gone while it stays selected: told when the mouse is released, the
    // display refreshed with its list; nothing while it exists.
    const int32_t listes = M.RafraichissementsListe;
    Fiche->ListeCourriersSurRelachement();
    EXPECT_EQ(M.Messages.size(), 1);
    M.Lettres.erase(Convocation);
    Fiche->ListeCourriersSurRelachement();
    EXPECT_EQ(M.Messages.size(), 2);
    EXPECT_EQ(M.RafraichissementsListe, listes + 1);
}

TEST_F(FicheListeCourriersEssai, RenommerDepuisLaCelluleDuLibelle)
{
    Ouvrir();
    ASSERT_NE(Colonne(Col::ColCourrierLibelle), nullptr);
    struct Cas
    {
        const char* Saisie;
        const char* Refus;
        QString Appel;
        QString Message;
        QString Libelle;
    };
    for (const Cas& c : {Cas{"Avis", "", QString(), QString(), QStringLiteral("Avis")},
                         Cas{"Convocation", "", QString(), QStringLiteral("déjà présente"), QStringLiteral("Avis")},
                         Cas{"Avis 2", "disque plein", QStringLiteral("Renommer:1:Avis 2.COU"), QStringLiteral("introuvable Avis.COU"),
                             QStringLiteral("Avis")},
                         Cas{"Avis?  :", "", QString(), QStringLiteral("déjà présente"), QStringLiteral("Avis")},
                         Cas{"Avis final", "", QStringLiteral("Renommer:1:Avis final.COU"), QString(), QStringLiteral("Avis final")}}) {
        M.Journal.clear();
        M.Messages.clear();
        M.TexteSaisi = QString::fromUtf8(c.Saisie);
        M.RefusService = QString::fromUtf8(c.Refus);
        Selectionner({Avis});
        EditerLibelle(Avis);
        QStringList appels;
        for (const QString& j : M.Journal)
            if (j.startsWith(QStringLiteral("Renommer")))
                appels << j;
        EXPECT_EQ(appels, c.Appel.isNull() ? QStringList() : QStringList{c.Appel}) << c.Saisie;
        EXPECT_EQ(M.Messages, c.Message.isNull() ? QStringList() : QStringList{c.Message}) << c.Saisie;
        EXPECT_EQ(M.Lettres[Avis].Libelle, c.Libelle) << c.Saisie;
        EXPECT_EQ(M.LongueurMaxSaisie, LongueurMaxLibelleLettreType);
    }
    // "Avis?  :" gives the template's own file name: taken, refused.

    // A delivered template keeps its name: no input at all.
    M.Livrees.insert(Convocation);
    const int32_t saisies = M.NombreSaisies;
    EditerLibelle(Convocation);
    EXPECT_EQ(M.NombreSaisies, saisies);
}

TEST_F(FicheListeCourriersEssai, SupprimerUneLettreType)
{
    Ouvrir();
    // Two lines: nothing.
    Selectionner({Avis, Convocation});
    Fiche->SupprimerLettresTypes();
    EXPECT_TRUE(M.Questions.isEmpty());
    EXPECT_EQ(M.Lettres.size(), 4u);

    // The template an absence refers to: refused, named.
    M.ParEleves = true;
    Fermer();
    Ouvrir();
    M.Absences.insert(Retard);
    Selectionner({Retard});
    Fiche->SupprimerLettresTypes();
    ASSERT_EQ(M.Messages.size(), 1);
    EXPECT_EQ(M.Messages.front(), QStringLiteral("utilisée : Retard (Absence)"));
    EXPECT_TRUE(M.Lettres.count(Retard));
    EXPECT_TRUE(M.Questions.isEmpty());

    // A delivered one: skipped without a word.
    M.Livrees.insert(Convocation);
    Selectionner({Convocation});
    Fiche->SupprimerLettresTypes();
    EXPECT_TRUE(M.Questions.isEmpty());
    EXPECT_TRUE(M.Lettres.count(Convocation));

    // Confirmed: deleted, its row and selection gone.
    Selectionner({Avis});
    Fiche->SupprimerLettresTypes();
    EXPECT_EQ(M.Questions, QStringList{QStringLiteral("supprimer Avis (Divers) ?")});
    EXPECT_FALSE(M.Lettres.count(Avis));
    EXPECT_EQ(Rang(Avis), 0u);
    EXPECT_TRUE(Table().GetLettresTypesSelectionnees().empty());
}

TEST_F(FicheListeCourriersEssai, DupliquerSousUnNomDeCopie)
{
    Ouvrir();
    Selectionner({Avis});
    const uint32_t premiere = Dupliquer();
    ASSERT_NE(premiere, 0u);
    EXPECT_EQ(M.Lettres[premiere].Libelle, QStringLiteral("Copie de Avis"));
    EXPECT_EQ(M.Contenus[premiere], QByteArray("avis"));
    EXPECT_EQ(M.Selection, std::vector<uint32_t>{premiere}) << "the copy becomes the selection";

    Selectionner({Avis});
    const uint32_t seconde = Dupliquer();
    ASSERT_NE(seconde, 0u);
    EXPECT_EQ(M.Lettres[seconde].Libelle, QStringLiteral("Copie 2 de Avis"));

    // A name already taken elsewhere: the alert, nothing created.
    const uint32_t autre = M.Lettre("Copie de Convocation", G::GIM_Etudiant, CM::CM_Divers, QByteArray("x"));
    Selectionner({Convocation});
    const size_t avant = M.Lettres.size();
    EXPECT_EQ(Dupliquer(), 0u);
    EXPECT_EQ(M.Lettres.size(), avant);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("déjà présente")});
    EXPECT_EQ(M.Bips, 1);
    (void)autre;
}

TEST_F(FicheListeCourriersEssai, CreerParLaLigneDeCreation)
{
    M.ParEleves = true;
    Ouvrir();
    // Without the letter display beside the list no blank letter can be written: nothing asked.
    M.TexteSaisi = QStringLiteral("Invitation  ");
    EditerLigneDeCreation();
    EXPECT_EQ(M.NombreSaisies, 0);

    QWidget cadre;
    auto* affichage = TImplFrameAffichage::Construire<TFicheAffichageCourrier>(&cadre, M);
    ASSERT_EQ(M.AffichageCourrier(), affichage);

    // Cancelled category: nothing made; the rows offered are every kind's.
    EditerLigneDeCreation();
    EXPECT_TRUE(M.SaisieObligatoire);
    EXPECT_EQ(M.LongueurMaxSaisie, LongueurMaxLibelleLettreType);
    ASSERT_EQ(M.CategoriesProposees.size(), 7u) << "three titles, teachers' 1, students' 2, parents' 1";
    EXPECT_EQ(M.Lettres.size(), 4u);

    // The students' absence row chosen: the template made with a blank letter, shown and selected.
    size_t absenceEtudiant = 0;
    for (size_t i = 0; i < M.CategoriesProposees.size(); ++i)
        if (!M.CategoriesProposees[i].EstTitre && M.CategoriesProposees[i].Genre == G::GIM_Etudiant
            && M.CategoriesProposees[i].Categorie == CM::CM_Absence)
            absenceEtudiant = i;
    M.CategorieChoisie = absenceEtudiant;
    EditerLigneDeCreation();
    ASSERT_EQ(M.Lettres.size(), 5u);
    const uint32_t cree = M.Dernier;
    EXPECT_EQ(M.Lettres[cree].Libelle, QStringLiteral("Invitation"));
    EXPECT_EQ(EntierStockeEnEnum<G>(M.Lettres[cree]._GenreDestinataire), G::GIM_Etudiant);
    EXPECT_EQ(EntierStockeEnEnum<CM>(M.Lettres[cree]._Categorie), CM::CM_Absence);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("Creer:Invitation.COU")));
    EXPECT_FALSE(M.Contenus[cree].isEmpty()) << "a blank letter as its file";
    EXPECT_NE(Rang(cree), 0u);
    EXPECT_EQ(M.Selection, std::vector<uint32_t>{cree});

    // The same label again: the file name is taken, told, nothing made.
    EditerLigneDeCreation();
    EXPECT_EQ(M.Lettres.size(), 5u);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("déjà présente")});

    // Without the right: no creation row.
    Possede<QWidget>(affichage).reset();
    EXPECT_EQ(M.AffichageCourrier(), nullptr);
    M.Droit = false;
    Fermer();
    Ouvrir();
    EXPECT_EQ(Fiche->Liste()->Liste()->FixedRows(), 1);
    EXPECT_EQ(Fiche->Liste()->Liste()->OzMOptions() & AvecCreation, 0u);
}

// A letter as stored, of that label, kind and category; AGenreStocke and ACategorieStockee, when
// given, are the stored numbers as a file may hold them, in place of the kind's and category's.
QByteArray LettreStockee(const QString& ALibelle, G AGenre, CM ACategorie, std::optional<int32_t> AGenreStocke = std::nullopt,
                         std::optional<int32_t> ACategorieStockee = std::nullopt)
{
    QTextDocument document;
    TCourrierOV lettre(TContexteRubriques{}, &document);
    document.setPlainText(QStringLiteral("Madame, Monsieur,"));
    lettre.SetLibelle(ALibelle);
    lettre.Set_GenreDestinataire(AGenreStocke ? *AGenreStocke : EnumEnEntierStocke(AGenre));
    lettre.Set_Categorie(ACategorieStockee ? *ACategorieStockee : EnumEnEntierStocke(ACategorie));
    TMemoryStream flux;
    EXPECT_TRUE(lettre.EcrireCourrier(&flux));
    return flux.Donnees();
}

TEST_F(FicheListeCourriersEssai, ImporterDesFichiersDeLettresTypes)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const auto ecrire = [&](const QString& ANom, const QByteArray& AContenu) {
        QFile f(dossier.filePath(ANom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
        return f.fileName();
    };
    // "Relevé" is kept in "releve.cou", whose file is missing.
    const uint32_t releve = M.Lettre("Relevé", G::GIM_Etudiant, CM::CM_Absence, std::nullopt);
    M.Fichiers[releve] = QStringLiteral("releve.cou");
    M.ParEleves = true;
    Ouvrir();

    struct Cas
    {
        const char* Nom;
        QString Fichier;
        bool Importe;
        QString Appel;
    };
    const std::vector<Cas> cas{
        {"its template there with its file", ecrire(QStringLiteral("Avis.COU"), LettreStockee(QStringLiteral("Avis"), G::GIM_Enseignant, CM::CM_Divers)),
         false, QString()},
        {"named after the template of its file", ecrire(QStringLiteral("releve.cou"), LettreStockee(QStringLiteral("Autre"), G::GIM_Etudiant, CM::CM_Absence)),
         true, QStringLiteral("Reenregistrer:%1").arg(releve)},
        {"an unreadable letter", ecrire(QStringLiteral("abime.COU"), QByteArray("pas une lettre")), false, QString()},
        {"a new template", ecrire(QStringLiteral("Bienvenue.COU"), LettreStockee(QStringLiteral("Bienvenue"), G::GIM_Parent, CM::CM_Absence)),
         true, QStringLiteral("Creer:Bienvenue.COU")},
        {"a missing file", dossier.filePath(QStringLiteral("absent.COU")), false, QString()},
        {"a recipient kind no template has", ecrire(QStringLiteral("Inconnu.COU"), LettreStockee(QStringLiteral("Inconnu"), G::GIM_Enseignant, CM::CM_Divers, 7)),
         false, QString()},
        {"a kind read as teachers once cut to a byte", ecrire(QStringLiteral("Large.COU"), LettreStockee(QStringLiteral("Large"), G::GIM_Enseignant, CM::CM_Divers, 256)),
         false, QString()},
        {"a category no template has", ecrire(QStringLiteral("Hors.COU"), LettreStockee(QStringLiteral("Hors"), G::GIM_Etudiant, CM::CM_Divers, std::nullopt, 9)),
         false, QString()}};
    for (const Cas& c : cas) {
        M.Journal.clear();
        EXPECT_EQ(RecupererFichierLettreType(M, c.Fichier), c.Importe) << c.Nom;
        EXPECT_EQ(M.Journal, c.Appel.isNull() ? QStringList() : QStringList{c.Appel}) << c.Nom;
    }
    EXPECT_EQ(M.LettreTypeDeLibelle(QStringLiteral("Bienvenue"), EnumEnEntierStocke(G::GIM_Parent)), M.Dernier);

    // The button: every file in turn, the unreadable one does not stop the others, the count told.
    M.Contenus.erase(releve);
    M.Lettres.erase(M.Dernier);
    M.FichiersChoisis = {cas[2].Fichier, cas[1].Fichier, cas[3].Fichier};
    M.Messages.clear();
    M.Journal.clear();
    Fiche->show();
    Parent.show();
    QApplication::processEvents();
    test::CliquerBouton(*Fiche->BoutonRecuperer());
    EXPECT_EQ(M.Journal.filter(QRegularExpression(QStringLiteral("^(Creer|Reenregistrer):"))).size(), 2)
        << M.Journal.join(u' ').toStdString();
    EXPECT_EQ(M.Messages.size(), 1);
    EXPECT_NE(Rang(M.Dernier), 0u) << "the list rebuilt shows the new template";
}

// The text of a stored letter.
QString TexteLettreStockee(const QByteArray& AContenu)
{
    QTextDocument document;
    TCourrierOV lettre(TContexteRubriques{}, &document);
    TMemoryStream flux(AContenu);
    EXPECT_TRUE(lettre.LireCourrier(&flux));
    return document.toPlainText();
}

// The letter display beside the list, showing the selected template's letter with text typed
// in it and not stored yet.
class FicheListeCourriersAvecLettreEssai : public FicheListeCourriersEssai
{
protected:
    FicheListeCourriersAvecLettreEssai()
    {
        M.Contenus[Avis] = LettreStockee(QStringLiteral("Avis"), G::GIM_Enseignant, CM::CM_Divers);
        Ouvrir();
        Affichage = TImplFrameAffichage::Construire<TFicheAffichageCourrier>(&Cadre, M);
        Affichage->resize(700, 600);
        Selectionner({Avis});
        Affichage->ActualiserCadre(false);
        EXPECT_TRUE(Affichage->EstPageCourrierActive());
        QTextCursor c(Affichage->FrameRichText()->Courrier()->Document());
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral(" Texte tapé"));
    }
    ~FicheListeCourriersAvecLettreEssai() override
    {
        Fermer();
        Possede<QWidget>(std::exchange(Affichage, nullptr)).reset();
    }

    QWidget Cadre;
    TFicheAffichageCourrier* Affichage = nullptr;
};

TEST_F(FicheListeCourriersAvecLettreEssai, LaCopieEmporteCeQuiEstTapeDansLaLettre)
{
    // The store refused: nothing copied, the refusal told once, the letter kept on show, typed.
    M.RefusEnregistrement = QStringLiteral("disque plein");
    EXPECT_EQ(Dupliquer(), 0u);
    EXPECT_EQ(M.Lettres.size(), 4u);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Avis non enregistrée : disque plein")});
    EXPECT_TRUE(Affichage->EstPageCourrierActive());
    EXPECT_TRUE(Affichage->FrameRichText()->Courrier()->CourrierModifier());

    // Stored, then copied: both files hold the typed text.
    M.RefusEnregistrement.clear();
    M.Messages.clear();
    const uint32_t copie = Dupliquer();
    ASSERT_NE(copie, 0u);
    EXPECT_TRUE(TexteLettreStockee(M.Contenus[Avis]).contains(QStringLiteral("Texte tapé")));
    EXPECT_TRUE(TexteLettreStockee(M.Contenus[copie]).contains(QStringLiteral("Texte tapé")));
    EXPECT_TRUE(M.Messages.isEmpty()) << M.Messages.join(u'|').toStdString();
    EXPECT_EQ(M.Selection, std::vector<uint32_t>{copie});
}

// The template on show deleted with its letter typed in: nothing is left to store it in, so the
// page goes without a refusal told.
TEST_F(FicheListeCourriersAvecLettreEssai, SupprimerLaLettreTypeAfficheeNeDemandePasDeLEnregistrer)
{
    Fiche->SupprimerLettresTypes();
    ASSERT_FALSE(M.Lettres.count(Avis));
    Affichage->ActualiserCadre(false);
    EXPECT_FALSE(Affichage->EstPageCourrierActive());
    EXPECT_TRUE(M.Messages.isEmpty()) << M.Messages.join(u'|').toStdString();
    EXPECT_FALSE(M.Journal.contains(QStringLiteral("Enregistrer:%1").arg(Avis)));
}

// A template whose letter cannot be read ("convocation" is no letter) shows the missing-file
// panel, and the list then offers no copy of it.
TEST_F(FicheListeCourriersAvecLettreEssai, UneLettreIllisibleNeSeDupliquePas)
{
    EXPECT_TRUE(Fiche->BoutonDupliquer()->isEnabled());
    Selectionner({Convocation});
    Affichage->ActualiserCadre(false);
    EXPECT_FALSE(Affichage->EstPageCourrierActive());
    EXPECT_TRUE(Affichage->PanelFichierAbsent()->isVisibleTo(Affichage));
    EXPECT_FALSE(Fiche->BoutonDupliquer()->isEnabled());
    Selectionner({Avis});
    Affichage->ActualiserCadre(false);
    EXPECT_TRUE(Affichage->EstPageCourrierActive());
    EXPECT_TRUE(Fiche->BoutonDupliquer()->isEnabled());
}

// The unreadable letter given a blank one by a click on "Réattribuer" can be copied again: the
// list offers its copy once the letter reads.
TEST_F(FicheListeCourriersAvecLettreEssai, UneLettreReattribueeSeDupliqueDeNouveau)
{
    Selectionner({Convocation});
    Affichage->ActualiserCadre(false);
    ASSERT_FALSE(Fiche->BoutonDupliquer()->isEnabled());
    Cadre.resize(700, 600);
    Cadre.show();
    Affichage->show();
    QApplication::processEvents();
    test::CliquerBouton(*Affichage->BoutonReattribuerLettre());
    EXPECT_TRUE(Affichage->EstPageCourrierActive());
    EXPECT_TRUE(Fiche->BoutonDupliquer()->isEnabled());
}

// The user's column catalogue decides which of the list's columns show, at the list's building
// and at each update of the columns.
TEST_F(FicheListeCourriersEssai, LesColonnesSuiventLeCatalogue)
{
    using A = TypeAttributColonne;
    const QString categorie = QStringLiteral("ColCourrierCategorie");
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    ASSERT_TRUE(catalogue.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCourrier, categorie));
    catalogue.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageCourrier, categorie, {A::ColVisible}, false);
    M.Catalogue = &catalogue;
    Ouvrir();
    TListeSkinneeCatalogue colonnes(*Fiche->Liste());
    EXPECT_TRUE(colonnes.ColonneAfficheeParNom(QStringLiteral("ColCourrierLibelle")));
    EXPECT_FALSE(colonnes.ColonneAfficheeParNom(categorie));

    catalogue.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageCourrier, categorie, {A::ColVisible}, true);
    Fiche->MettreAJourColonnes();
    EXPECT_TRUE(colonnes.ColonneAfficheeParNom(categorie));
    Fermer();
    M.Catalogue = nullptr;
}

TEST_F(FicheListeCourriersEssai, LeMenuContextuelDupliqueEtSupprime)
{
    M.Livrees.insert(Convocation);
    Ouvrir();
    Fiche->CreerDefautPopupListe();
    TSXSkinPopupMenu* menu = Fiche->Liste()->PopupContextuel();
    const auto action = [&](const char* ATexte) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String(ATexte))
                return a;
        return nullptr;
    };
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Selection;
        bool Droit;
        bool Dupliquer;
        bool Supprimer;
    };
    for (const Cas& c : {Cas{"nothing selected", {}, true, false, false}, Cas{"a user template", {Avis}, true, true, true},
                         Cas{"a delivered template", {Convocation}, true, true, false},
                         Cas{"two templates", {Avis, Convocation}, true, true, true},
                         Cas{"without the right", {Avis}, false, false, false}}) {
        M.Droit = c.Droit;
        Selectionner(c.Selection);
        Fiche->RemplirMenuContextuel();
        ASSERT_EQ(menu->actions().size(), 2) << c.Nom;
        ASSERT_NE(action("Dupliquer"), nullptr) << c.Nom;
        ASSERT_NE(action("Supprimer"), nullptr) << c.Nom;
        EXPECT_EQ(action("Dupliquer")->isEnabled(), c.Dupliquer) << c.Nom;
        EXPECT_EQ(action("Supprimer")->isEnabled(), c.Supprimer) << c.Nom;
    }

    M.Droit = true;
    // Its items run the list's commands, chosen by a right click on the template's row.
    Fiche->show();
    Parent.show();
    Selectionner({Avis});
    test::ChoisirDansLeMenuDeLaLigne(*Fiche->Liste(), Rang(Avis), QStringLiteral("Dupliquer"));
    EXPECT_EQ(M.Lettres.size(), 5u);
    EXPECT_EQ(M.Lettres[M.Dernier].Libelle, QStringLiteral("Copie de Avis"));
    Selectionner({Avis});
    test::ChoisirDansLeMenuDeLaLigne(*Fiche->Liste(), Rang(Avis), QStringLiteral("Supprimer"));
    EXPECT_EQ(M.Questions, QStringList{QStringLiteral("supprimer Avis (Divers) ?")});
    EXPECT_FALSE(M.Lettres.count(Avis));

    // Nothing is offered while a cell is edited.
    Fiche->Liste()->Liste()->EnEdition = true;
    Fiche->RemplirMenuContextuel();
    EXPECT_TRUE(menu->actions().isEmpty());
    Fiche->Liste()->Liste()->EnEdition = false;
}

// The button panel is one button high (the import alone) while nothing is selected, two with a
// selection to duplicate; the list takes the room the panel leaves.
TEST_F(FicheListeCourriersEssai, LePanneauDesBoutonsSuitLaSelection)
{
    Ouvrir();
    TypeInfoRetaillage info;
    QRect r(0, 0, 360, 420);
    Fiche->RetaillerAffichage(&info, r);
    Fiche->show();
    QApplication::processEvents();
    const auto constater = [&](bool ADeux) {
        QWidget* panneau = Fiche->PanelBoutons();
        const int32_t bouton = Fiche->BoutonRecuperer()->height();
        EXPECT_GE(panneau->height(), (ADeux ? 2 : 1) * bouton);
        EXPECT_LT(panneau->height(), (ADeux ? 3 : 2) * bouton);
        EXPECT_EQ(panneau->geometry().bottom(), r.height() - 1) << "at the bottom of the frame";
        EXPECT_LT(Fiche->Liste()->geometry().bottom(), panneau->y()) << "the list ends above the panel";
        EXPECT_EQ(Fiche->BoutonDupliquer()->isVisibleTo(Fiche), ADeux);
        EXPECT_TRUE(Fiche->BoutonRecuperer()->isVisibleTo(Fiche));
        EXPECT_TRUE(panneau->rect().contains(Fiche->BoutonRecuperer()->geometry())) << "the import is within the panel";
        if (ADeux) {
            EXPECT_TRUE(panneau->rect().contains(Fiche->BoutonDupliquer()->geometry()));
        }
    };
    ASSERT_TRUE(M.Selection.empty());
    {
        SCOPED_TRACE("nothing selected");
        constater(false);
    }
    const int32_t listeSansSelection = Fiche->Liste()->height();
    Selectionner({Avis});
    {
        SCOPED_TRACE("one template selected");
        constater(true);
    }
    EXPECT_EQ(Fiche->Liste()->height(), listeSansSelection - Fiche->PanelBoutons()->height() / 2);
    Selectionner({});
    {
        SCOPED_TRACE("selection cleared");
        constater(false);
    }
    EXPECT_EQ(Fiche->Liste()->height(), listeSansSelection);
}

TEST_F(FicheListeCourriersEssai, ImageDeReference)
{
    M.ParEleves = true;
    M.Livrees.insert(Convocation);
    M.Contenus.erase(Retard);
    Ouvrir();
    DefinirGenreListeCourant(TypeGenreListe::GL_Courrier);
    TypeInfoRetaillage info;
    QRect r(0, 0, 360, 420);
    Fiche->RetaillerAffichage(&info, r);
    Selectionner({Avis});
    Fiche->show();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("liste_courriers")));
}

} // namespace
} // namespace orv
