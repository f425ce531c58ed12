/*
 * Compares whole report texts, line breaks included, with the counts that should produce them. A
 * small import class supplies the sentences and lets each test set the counts directly, so no
 * source is read and no tuple is applied. The first test runs a table of combinations; the others
 * cover the merging of names, the reset between runs and the place of the remarks. Each expected
 * text depends on the sentences given in the constructor, including those deliberately left null.
 */
#include "exchange/rapport/ImportAvecRapport.h"

#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/rapport/Messages.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

ORV_RESOURCESTRING(RapportEssai_RS_EnseignantCree, 1, "1 enseignant créé")
ORV_RESOURCESTRING(RapportEssai_RS_EnseignantsCrees, 2, "%d enseignants créés")
ORV_RESOURCESTRING(RapportEssai_RS_EnseignantModifie, 3, "1 enseignant modifié")
ORV_RESOURCESTRING(RapportEssai_RS_EnseignantsModifies, 4, "%d enseignants modifiés")
ORV_RESOURCESTRING(RapportEssai_RS_SalleCreee, 5, "1 salle créée")
ORV_RESOURCESTRING(RapportEssai_RS_SallesCreees, 6, "%d salles créées")
ORV_RESOURCESTRING(RapportEssai_RS_MatiereCreee, 7, "1 matière créée")
ORV_RESOURCESTRING(RapportEssai_RS_MatieresModifiees, 8, "%d matières modifiées")

// An import of teachers that counts what a test tells it to.
class TImportRapportEssai : public TImportAvecRapport
{
public:
    // Enseignant has all four sentences, Salle has none for modifications, and Matiere lacks the
    // plural creation and the singular modification. The cases below rely on these gaps.
    TImportRapportEssai()
    {
        InitialiserTexteRapport({
            {QStringLiteral("Enseignant"), &RapportEssai_RS_EnseignantCree, &RapportEssai_RS_EnseignantsCrees,
             &RapportEssai_RS_EnseignantModifie, &RapportEssai_RS_EnseignantsModifies},
            {QStringLiteral("Salle"), &RapportEssai_RS_SalleCreee, &RapportEssai_RS_SallesCreees, nullptr, nullptr},
            // No sentence for a single modification.
            {QStringLiteral("Matiere"), &RapportEssai_RS_MatiereCreee, nullptr, nullptr,
             &RapportEssai_RS_MatieresModifiees},
        });
    }
    // Does nothing: the tests call the counting methods themselves in place of a run.
    void ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) override {}
    // Adds to the counter inherited from the base classes, which has to be reached from inside the
    // class.
    void Ignorer(int32_t ANombre) { FNbLigneIgnoree += ANombre; }

protected:
    void DeclarerChamps() override {}
};

// One row of the table: the counts to apply, in order, and the exact report expected from them.
struct CasRapport
{
    // Printed when the comparison fails, to tell which row it was.
    const char* Nom;
    // Creations and modifications, principal first: {entity, principal, creations, modifications}.
    struct Compte
    {
        const char* Entite;
        bool Principale;
        int32_t Creations;
        int32_t Modifications;
    };
    std::vector<Compte> Comptes;
    int32_t Ignorees;
    int32_t EnErreur;
    // The full text in UTF-8, with the line breaks that open it when an entity or a line count
    // comes first.
    const char* Texte;
};

TEST(ImportAvecRapport, ReportTextOfEveryCombination)
{
    // In the third row, 3 teachers give a principal line, the single other entity brings the
    // singular title, and the ignored line closes the text. The sixth row has two other entities,
    // Salle and Matiere, hence the plural title. An empty expected text means that an entry exists
    // but has no sentence for its count: Matiere modified once, or Groupe, which was given no
    // sentences at all.
    const CasRapport cas[] = {
        {"rien", {}, 0, 0, "Aucune nouvelle donnée n'a été importée"},
        {"rien, une ligne ignorée et deux en erreur", {}, 1, 2,
         "Aucune nouvelle donnée n'a été importée\r\n\r\nUne ligne a été ignorée\r\n\r\n"
         "2 lignes n'ont pas étés traitées correctement"},
        {"trois principales créées, une autre, une ligne ignorée",
         {{"Enseignant", true, 3, 0}, {"Salle", false, 1, 0}}, 1, 0,
         "\r\n- 3 enseignants créés\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n- 1 salle créée"
         "\r\n\r\nUne ligne a été ignorée"},
        {"modifications seules", {{"Enseignant", true, 0, 1}, {"Matiere", true, 0, 4}}, 0, 0,
         "\r\n- 1 enseignant modifié\r\n- 4 matières modifiées"},
        {"une modification sans phrase", {{"Matiere", true, 0, 1}}, 0, 0, ""},
        {"créées et modifiées, deux autres entités, cinq lignes ignorées, une en erreur",
         {{"Enseignant", true, 1, 2}, {"Salle", false, 2, 0}, {"Matiere", false, 1, 0}}, 5, 1,
         "\r\n- 1 enseignant créé\r\n- 2 enseignants modifiés\r\n\r\nAutres données créées ou modifiées\r\n"
         "\r\n- 2 salles créées\r\n- 1 matière créée\r\n\r\n5 lignes ont été ignorées\r\n\r\n"
         "Une ligne n'a pas été traitée correctement"},
        {"autres entités seules: sans titre", {{"Salle", false, 2, 0}}, 0, 0, "\r\n\r\n- 2 salles créées"},
        {"une entité sans texte", {{"Groupe", true, 2, 0}}, 0, 0, ""},
        {"une entrée sans compte", {{"Enseignant", true, 0, 0}}, 2, 0, "\r\n\r\n2 lignes ont été ignorées"},
    };
    for (const CasRapport& c : cas) {
        // A new import for each row, so that no count passes from one to the next.
        Possede<TImportRapportEssai> import = Creer<TImportRapportEssai>();
        TCorrespondanceImport correspondance(true);
        import->InitialiserImport(correspondance);
        for (const CasRapport::Compte& compte : c.Comptes) {
            if (compte.Creations > 0)
                import->AjouterCreationEntite(QString::fromUtf8(compte.Entite), compte.Principale, compte.Creations);
            if (compte.Modifications > 0)
                import->AjouterModificationEntite(QString::fromUtf8(compte.Entite), compte.Principale,
                                                  compte.Modifications);
            // A row with both counts at 0 still has to create its entry, which adding 0 does. The
            // report then skips the sentence for no data and holds only the ignored lines.
            if (compte.Creations == 0 && compte.Modifications == 0)
                import->AjouterCreationEntite(QString::fromUtf8(compte.Entite), compte.Principale, 0);
        }
        import->Ignorer(c.Ignorees);
        import->SetNbLignesErreurs(c.EnErreur);
        EXPECT_EQ(import->RecupererRapportFinal(), QString::fromUtf8(c.Texte)) << c.Nom;
    }
}

// The principal flag passed with the second call is true, but the entry was made with false and
// keeps it.
TEST(ImportAvecRapport, EntitiesAreFoundWithoutRegardToCaseAndKeepTheirFirstFlag)
{
    Possede<TImportRapportEssai> import = Creer<TImportRapportEssai>();
    TCorrespondanceImport correspondance(true);
    import->InitialiserImport(correspondance);
    import->AjouterCreationEntite(QStringLiteral("Salle"), false, 1);
    // Found again under another case: counted into the same entry, still another entity.
    import->AjouterCreationEntite(QStringLiteral("SALLE"), true, 2);
    import->AjouterCreationAutresEntites({QStringLiteral("salle"), QStringLiteral("Salle")});
    // The total is 1 + 2 + 1 + 1 = 5 under one entry. The two line breaks at the start, without a
    // title, show that it is still reported as another entity with no principal one before it.
    EXPECT_EQ(import->RecupererRapportFinal(), QStringLiteral("\r\n\r\n- 5 salles créées"));
}

// Everything is filled in before the reset, so each check below would fail if its value were left
// over.
TEST(ImportAvecRapport, InitialiserImportStartsTheReportAgain)
{
    Possede<TImportRapportEssai> import = Creer<TImportRapportEssai>();
    TCorrespondanceImport correspondance(true);
    import->AjouterCreationEntite(QStringLiteral("Enseignant"), true, 2);
    import->Ignorer(3);
    import->SetNbLignesErreurs(4);
    import->SetCodeErreur(104);
    import->InitialiserImport(correspondance);
    EXPECT_EQ(import->NbLigneIgnoree(), 0);
    EXPECT_EQ(import->NbLignesErreurs(), 0);
    EXPECT_EQ(import->CodeErreur(), -1);
    // The sentence for no data appears only when the entries themselves are gone; counts merely
    // set back to 0 would give an empty text.
    EXPECT_EQ(import->RecupererRapportFinal(), LoadResString(ImportAvecRapport_RS_ImportAucuneDonneeTraitee));
}

// What the source said follows the counts, one remark a line; the next run starts without.
TEST(ImportAvecRapport, TheSourcesRemarksCloseTheReport)
{
    Possede<TImportRapportEssai> import = Creer<TImportRapportEssai>();
    TCorrespondanceImport correspondance(true);
    import->InitialiserImport(correspondance);
    import->AjouterCreationEntite(QStringLiteral("Enseignant"), true, 3);
    import->Ignorer(1);
    import->AjouterRemarques({QStringLiteral("Ligne 12 : 4 valeurs pour 3 colonnes"), QStringLiteral("Lu en Windows-1252")});
    // One blank line sets the remarks apart from the counts, and a single line break separates
    // them from each other.
    EXPECT_EQ(import->RecupererRapportFinal(),
              QStringLiteral("\r\n- 3 enseignants créés\r\n\r\nUne ligne a été ignorée\r\n\r\n"
                             "Ligne 12 : 4 valeurs pour 3 colonnes\r\nLu en Windows-1252"));
    import->InitialiserImport(correspondance);
    // Remarks left from the first run would follow this sentence, so the equality also proves that
    // they were cleared.
    EXPECT_EQ(import->RecupererRapportFinal(), LoadResString(ImportAvecRapport_RS_ImportAucuneDonneeTraitee));
}

} // namespace
} // namespace orv
