#pragma once
// TAffichageListeLettreType: the rows of the letter-template list: one row per template shown
// and one title row per recipient kind that has templates, in display order (kind's title,
// the title first, then category, then label, texts compared case-insensitively in French),
// with the list's selection and, while a cell is edited, lines kept in place.
//
//   TAffichageListeLettreType table(lettres, {}, {ColCourrierLibelle, ColCourrierCategorie});
//   table.Initialiser();
//   table.MettreAJourLignes({renommee});
//
// Without a recipient filter, the teachers' templates are shown and, when the base manages
// students one by one, those of students and parents too. A template with an empty label never
// becomes a row. Reads the base, never changes it. Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/LettreType.h"
#include "screens/messagerie/modeles/ColonnesCourrier.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

struct ILettresTypesAffichees;

struct TypeAffichageListeLettreType : TypeLigneAffichage
{
    // Numero (of TypeLigneAffichage) is the template's number; on a title row the bitwise
    // complement of its recipient kind's ordinal.
    TypeLettreType LettreType;
    bool EstTitre = false;
    // The title text of the row's recipient kind; its ordinal.
    QString GenreDestinataire;
    uint32_t NoGenreDest = 0;
    // The category's display text.
    QString Categorie;
    // The template's file is present (set when the row is completed for display).
    bool LettreTypeExiste = false;

    QByteArray CleGenre;
    QByteArray CleCategorie;
    QByteArray CleLibelle;
};

// The title of a recipient kind's templates; empty for a value outside the kinds.
QString TitreGenreDestinataireLettres(TypeGenreIndividuMessage AGenre);

class TAffichageListeLettreType : public TAffichageLignes<TypeAffichageListeLettreType, TypeColonneCourrier>
{
    using T = TypeAffichageListeLettreType;
    using C = TypeColonneCourrier;
    using TMere = TAffichageLignes<TypeAffichageListeLettreType, TypeColonneCourrier>;

public:
    // ALettres outlives the table. AGenres: the recipient kinds shown (empty: every kind the
    // base manages); it holds at most one kind.
    TAffichageListeLettreType(ILettresTypesAffichees& ALettres, const TypeGenresIndividuMessage& AGenres,
                              const TEnsembleColonnesLignes& AColonnesVisibles);

    // Every row made again from the base.
    void Initialiser();
    // The table emptied, then exactly these templates (no title rows).
    void Initialiser(const std::vector<uint32_t>& ANumeros);
    // The rows of these templates added, refreshed or removed; the title rows follow.
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros);

    // The rows that are not titles.
    uint32_t NombreDeLettresTypesAffichees();

    // The selection by display ranks or by template numbers; after each change the template
    // being entered becomes the single selected one's record, else an empty record.
    void SetSelection(const std::vector<uint32_t>& ARangs);
    void SetSelectionSelonLettresTypes(const std::vector<uint32_t>& ANumeros);
    // The selected templates' numbers, title rows left out.
    std::vector<uint32_t> GetLettresTypesSelectionnees() const;
    // The first selected row, completed; false when none.
    bool GetLettreTypeSelectionnee(T& ALigne);
    TypeLettreType& LettreTypeSaisie() { return FLettreTypeSaisie; }

    const TypeGenresIndividuMessage& GenresAffiches() const { return FGenres; }

protected:
    int32_t CompareIndexTri(const T& A, const T& B) const override;
    void RemplirLignes() override;
    void MettreAJourLignesNumero(uint32_t ANumero) override;
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    bool ArticleQualifie(uint32_t ANumero) override;
    bool InitialiserLigne(uint32_t ANumero, T& ALigne) override;
    void InitialiserValeurNecessairePourColTri(T&, C) override {}
    void InitialiserValeursNecessairesPourAffichage(T&, C) override {}
    void InitialiserValeursCommunesPourAffichage(T& ALigne) override;
    int32_t CompareIndexTriSelonColonne(const T&, const T&, C) const override { return 0; }
    bool ColonneDeNom(const QString& ANom, C& AColonne) const override;
    QString TexteColonne(const T& ALigne, C AColonne) const override;

private:
    // The template passes the recipient rule of the filter (categories not tested).
    bool PasseGenre(uint32_t ANumero);
    // A title row for each kind with templates and none, none for a kind without templates.
    void RecalculerTitres();
    void MettreAJourSaisie();

    ILettresTypesAffichees& FLettres;
    TypeGenresIndividuMessage FGenres;
    TypeLettreType FLettreTypeSaisie;
    std::optional<std::vector<uint32_t>> FNumerosImposes;
};

} // namespace orv
