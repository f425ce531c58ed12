#pragma once
// The rows of the tick-and-expand dialog: classes, under each its TD parts and options, and
// rubric header rows of the class families, each with a full or grey tick. A tick is full when
// the thing applies to every element the dialog was opened for and grey when it applies to
// some: adding a row a second time counts it (NbGrise) and greys it, and it becomes full when
// the count reaches the number of elements.
//
// Three orders: by (class, TD or option) for lookups; by class group (class row, its TDs by
// partition and part rank, then its options) for the walks; the display order (extracted,
// shown, the sort key without regard to case, class rank, TDs before options, partition and
// part rank), whose first rows are the ones shown.
//
//   TXiPartieAffecte t(source, 2);
//   t.Remplir([&](const TClasseDiplome& c) { t.AjouterPartie(c.Numero, 0, false); });
//   t.Trier(TriDiplomesParAffectation);
//   t.Cliquer(1, TypeColonnePartie::Coche, true);
//
// Threads: the user-interface thread only.
//
// Visibility, preferred diplomas and the common columns:
// - **Tick-and-expand dialog (`screens/listes/diplomes`).** The rows live in `TXiPartieAffecte`, a
//   plain table with its lookup, class-group and display orders, testable without widgets; the
//   dialog composes the shared check-list form (`TFicheSelectionAvecCoche`) as the source of its
//   rows and puts the sort's words, name and tick under the list. What it reads of the base comes
//   through `ISourcePartiesDiplome` (`TSourcePartiesDiplomeBase` over the open base; the tests a
//   table); the teachers, their preferred diplomas, the two service calls, the alert, the waiting
//   box, the list's refresh and the sort kept between dialogs come in `TContexteSelectionDiplomes`.
//   Each service call answers the teachers it could not change; the dialog names them in one alert
//   after all rows are done, and the others keep their change. "Affecter un diplôme préférentiel"
//   (`TypeOperationListe::DiplomePreferentiel`) opens the teacher variant on the selected teachers;
//   the program finds the teachers a tableau call left unchanged by reading their links again. A
//   click on a row is taken on the button's release in the list's viewport: the list's own click
//   notice comes twice for one press, which would tick and untick at once.

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace orv {

struct ISourcePartiesDiplome;
struct TClasseDiplome;

struct TypePartieAffecte
{
    uint32_t NbGrise = 0;
    uint32_t NumeroClasse = 0;
    uint32_t NumeroPartieDivision = 0;
    uint32_t RangClasse = 0;
    uint32_t RangPartie = 0;
    uint32_t RangPartition = 0;
    int32_t NumeroInfo = -1; // the rubric on a rubric row
    bool EstCoche = false;
    bool EstGrise = false;
    bool EstOption = false;
    bool AEteModifie = false;
    bool EstDeploye = false;
    bool EstExtrait = true;
    uint32_t NbEtudiant = 0;
    QString RangDuTri;

    bool EstRubrique() const { return NumeroInfo >= 0; }
    bool EstClasse() const { return NumeroInfo < 0 && NumeroPartieDivision == 0; }
};

// The sorts: by assignment, name, number of students; a positive value is a class family.
inline constexpr int32_t TriDiplomesParAffectation = 0;
inline constexpr int32_t TriDiplomesParNom = -1;
inline constexpr int32_t TriDiplomesParEffectif = -2;

enum class TypeColonnePartie : uint8_t { Coche, Libelle, Autre };

class TXiPartieAffecte
{
public:
    TXiPartieAffecte(ISourcePartiesDiplome& ASource, uint32_t ANombreElementSelectionne)
        : FSource(ASource), FNombreElementSelectionne(ANombreElementSelectionne)
    {
    }

    // Every class of the source with its TDs and options (TDs and options hidden), AInitialiser
    // called after each class's rows with that class; then the rubric rows.
    void Remplir(const std::function<void(const TClasseDiplome& AClasse)>& AInitialiser);
    // Adds the row of a class (APartie 0) or of one of its TD or option; an existing row is
    // counted instead (grey, then full once every element has it).
    void AjouterPartie(uint32_t AClasse, uint32_t APartie, bool AEstOption);

    void Trier(int32_t ATri);
    // A class that has a ticked or grey TD or option shows them.
    void DeployerClassesCochees();
    // Only the extracted classes (true) or all of them; sorts again with the last sort.
    void DefinirUniquementExtraits(bool AUniquementExtraits);
    // A click on the shown row of that rank (from 1) in that column; nothing in consultation.
    // ADeselectionnerParties: unticking a class unticks its TDs and options.
    void Cliquer(uint32_t ARang, TypeColonnePartie AColonne, bool ADeselectionnerParties, bool AConsultation = false);

    uint32_t NombreLignesVisibles() const { return uint32_t(FVisibles.size()); }
    // The shown row of that rank (from 1); null beyond.
    const TypePartieAffecte* LigneDeRang(uint32_t ARang) const;
    // Whether more than one row follows the class row in its group (the "+" of the row).
    bool AvecPlusieursParties(const TypePartieAffecte& ALigne) const;
    // The row of a class, TD or option; null when none.
    const TypePartieAffecte* Ligne(uint32_t AClasse, uint32_t APartie) const;
    // Every row in class order.
    std::vector<const TypePartieAffecte*> LignesParClasse() const;
    int32_t Tri() const { return FTri; }
    size_t Nombre() const { return FLignes.size(); }

private:
    using TCle = std::tuple<uint32_t, uint32_t, int32_t>;
    TypePartieAffecte& Creer(const TypePartieAffecte& ALigne);
    // Indexes of the rows in class order, grouped: [first, last) of each class group.
    std::vector<size_t> OrdreParClasse() const;
    void Reordonner();

    ISourcePartiesDiplome& FSource;
    uint32_t FNombreElementSelectionne;
    std::vector<TypePartieAffecte> FLignes;
    std::map<TCle, size_t> FIndex;
    std::vector<size_t> FVisibles;
    int32_t FTri = TriDiplomesParAffectation;
    bool FUniquementExtraits = false;
};

} // namespace orv
