#pragma once
// TTableAffSMSType: the lines of the SMS-template list: the templates of the running product,
// grouped by recipient kind under a kind title line and by category under a category title
// line, the shown lines first (kinds of GenresExtraits, and, with SansSMSAbsence, the students'
// and parents' absence templates hidden), with the template selected by default.
//
//   TTableAffSMSType table;
//   table.Construire(modeles, {TypeProduitSarvex::PSX_OV});
//   table.InitSelectionSelonDefaut();
//
// Threads: the user-interface thread only (reads the translations).

#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/SMSType.h"

#include <QString>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace orv {

struct TypeAffSMSType
{
    int32_t GenreDestinataire = 0;
    uint32_t Categorie = 0;
    bool EstExtrait = false;
    // The template's label, or the group's title.
    QString Libelle;
    // The template's number; 0 on a kind title; on a category title -(10 x kind + category + 1)
    // held in the cardinal.
    uint32_t NumeroArticle = 0;
    bool LigneCumul = false;
    bool LigneCumulModele = false;
};

class TTableAffSMSType
{
public:
    // The templates with their numbers, in kind, category then label order; those sharing no
    // product with AProduits are left out.
    void Construire(const std::vector<std::pair<uint32_t, TypeSMSType>>& AModeles, const TypeProduitsMessage& AProduits);

    void SetGenresExtraits(const TypeGenresIndividuMessage& AGenres);
    const TypeGenresIndividuMessage& GenresExtraits() const { return FGenresExtraits; }
    void SetSansSMSAbsence(bool ASans);

    // The shown lines, titles included; the shown template lines; every template line.
    uint32_t NombreExtraits() const;
    uint32_t NombreSMSTypeExtraits() const;
    uint32_t NombreSMSTypeTotal() const;
    // The line at a display rank (from 1); false past the end.
    bool TryGetSMSTypeDeLigne(uint32_t ALigne, TypeAffSMSType& AContenu) const;
    // The display rank of a template's line; 0 when absent or hidden.
    uint32_t NumeroLigneExtraite(int32_t AGenreDest, uint32_t ANoDest) const;

    // Selects the first shown template proposed by default; none when there is none.
    void InitSelectionSelonDefaut();
    int32_t GenreDestSelection() const { return FGenreDestSelection; }
    uint32_t NumeroSelection() const { return FNumeroSelection; }
    void DefinirSelection(int32_t AGenre, uint32_t ANumero)
    {
        FGenreDestSelection = AGenre;
        FNumeroSelection = ANumero;
    }
    // The display rank of a template's line whatever the kind; 0 when the number is 0 or absent.
    uint32_t SMSTypeDeDestinataireAvecNumero(int32_t AGenreDest, uint32_t ANumero) const;
    bool EstProposeParDefaut(uint32_t ANumero) const;

    // The kind title and the category title of a group.
    static QString TitreCumul(int32_t AGenre);
    static QString TitreCumulModele(uint32_t ACategorie);

private:
    bool EstLigneAExtraire(const TypeAffSMSType& ALigne) const;
    void Extraire();

    std::vector<TypeAffSMSType> FLignes;
    std::map<uint32_t, bool> FParDefaut;
    TypeGenresIndividuMessage FGenresExtraits{TypeGenreIndividuMessage::GIM_Enseignant,
                                              TypeGenreIndividuMessage::GIM_Etudiant,
                                              TypeGenreIndividuMessage::GIM_Parent};
    bool FSansSMSAbsence = false;
    int32_t FGenreDestSelection = 0;
    uint32_t FNumeroSelection = 0;
};

} // namespace orv
