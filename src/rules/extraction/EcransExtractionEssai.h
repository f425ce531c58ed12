/*
 * Lets the extraction commands run without a user interface. Queries answer from public fields
 * that a test fills beforehand, while actions change those fields or append a short word to
 * Journal, and the texts of boxes and questions go to Messages. TExtractionEssai gathers the
 * settings, these screens and the state, and exposes them to a command through one context of
 * references.
 */
#pragma once
// Test helper of the extraction commands: screens that record what the commands ask of them
// and answer what a test sets, and a week editor over a plain set of weeks.
//
// Threads: one thread, the test's.

#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/EcransExtraction.h"
#include "rules/extraction/ModeExtraction.h"

#include <QStringList>

#include <set>

namespace orv::test {

class TEcransExtractionEssai : public IEcransExtraction, public IEditionSemainesAffichees
{
public:
    std::vector<uint32_t> CoursFiche() override { return Fiche; }
    // The rebuild flag is dropped and nothing is logged, so a test sees this call through the
    // contents of Fiche.
    void SelectionnerCoursDansFiche(const std::vector<uint32_t>& ACours, bool) override { Fiche = ACours; }
    void AfficherFicheCours() override { Journal << QStringLiteral("fiche"); }
    std::vector<uint32_t> RessourcesSelectionneesFiche() override { return RessourcesFiche; }
    void ActualiserDomainesFiche() override { Journal << QStringLiteral("domaines fiche"); }
    // The work runs at once on the calling thread, after the journal entry, so its effects are in
    // place when the call returns.
    void ExecuterAvecPatience(const QString&, const std::function<void()>& ATravail) override
    {
        Journal << QStringLiteral("patience");
        ATravail();
    }
    void Informer(const QString& ATexte) override { Messages << ATexte; }
    bool Confirmer(const QString& ATexte) override
    {
        Messages << ATexte;
        // The answer is set in advance and defaults to yes, so a test of the refusal path must
        // clear Reponse first.
        return Reponse;
    }
    void AfficherListeCours() override { Journal << QStringLiteral("liste cours"); }
    void ActualiserAffichageCourant() override { Journal << QStringLiteral("actualiser"); }
    void SupprimerSelectionListe(bool AEnlever) override { Journal << QStringLiteral("supprimer %1").arg(AEnlever); }
    TypeGenreListe GenreListeCourant() override { return Liste; }
    std::vector<uint32_t> SelectionListeCourante() override { return Selection; }
    void ViderSelectionListe() override { Selection.clear(); }
    void ViderSelectionsDesListes(const std::vector<TypeGenreListe>& AListes) override
    {
        // The number of lists is recorded and Selection stays as it was.
        Journal << QStringLiteral("vider %1 listes").arg(AListes.size());
    }
    bool AffichageOccupation() override { return Occupation; }
    void AjouterASelectionListe(const std::vector<uint32_t>& ARelations) override
    {
        // Records are appended as they come, so duplicates remain visible to a test.
        Selection.insert(Selection.end(), ARelations.begin(), ARelations.end());
    }
    std::vector<uint32_t> CoursDesServicesSelectionnes(bool) override { return CoursServices; }
    void RestaurerExtractionGeneration() override { Journal << QStringLiteral("generation"); }

    bool SemaineAffichee(uint32_t ASemaine) override { return Semaines.count(ASemaine) != 0; }
    void AjouterSemaineAffichee(uint32_t ASemaine) override { Semaines.insert(ASemaine); }

    std::vector<uint32_t> Fiche;
    std::vector<uint32_t> RessourcesFiche;
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> CoursServices;
    TypeGenreListe Liste = TypeGenreListe::GL_Professeur;
    bool Reponse = true;
    bool Occupation = false;
    QStringList Journal;
    QStringList Messages;
    std::set<uint32_t> Semaines;
};

// Everything a command needs, over the open test base and the settings a test gives (settings
// type P, such as TParametresUtilisateurEssai).
template <class P>
struct TExtractionEssai
{
    // Ecrans fills two places of the context, as it implements both the screens and the week
    // editor.
    explicit TExtractionEssai(TBaseXiOV& ABase) : Contexte{ABase, Parametres, Ecrans, Ecrans, Etat} {}

    P Parametres;
    TEcransExtractionEssai Ecrans;
    TEtatExtraction Etat;
    // Declared last so that the members its references name are built before it and destroyed
    // after it. Those references point into this very object, so the context is valid as long as
    // the object lives.
    TContexteExtraction Contexte;
};

} // namespace orv::test
