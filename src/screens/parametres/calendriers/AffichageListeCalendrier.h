#pragma once
// TAffichageListeCalendrier: the rows of the calendar list, one per calendar the user's data
// filtering lets through, sorted by name (French collation, case ignored): the name, the default
// mark, the owner's name and his group's, and the user's own visibility. Rows are complete as
// soon as they are made. Ranks are 1-based positions in the name order.
//
//   TAffichageListeCalendrier table(contexte);
//   table.Initialiser(false);
//   const uint32_t calendrier = table.NumeroDuRang(1);
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

enum class TypeColonneCalendrier : uint8_t { ColCalNom, ColCalDefaut, ColCalOeil, ColCalProprio, ColCalProfil };
inline constexpr int32_t NombreColonnesCalendrier = 5;
// "Nom", "Defaut", "Oeil", "Proprio", "Profil": the columns' names in the list.
const char* NomColonneCalendrier(TypeColonneCalendrier AColonne);

struct TypeAffichageListeCalendrier : TypeLigneAffichage
{
    QString Nom;
    QByteArray CleNom;
    bool Defaut = false;
    QString Proprietaire;
    QString Profil;
    bool EstVisible = false;
};

// What the rows are made from: the base's calendars and user copies, the user's visibility of a
// calendar and whether it passes his data filtering.
struct TContexteListeCalendrier
{
    TBaseXiOV& Base;
    std::function<bool(uint32_t)> EstVisible;
    std::function<bool(uint32_t)> VisibleSelonFiltrage;
};

class TAffichageListeCalendrier : public TAffichageLignes<TypeAffichageListeCalendrier, TypeColonneCalendrier>
{
public:
    // AContexte outlives the table.
    explicit TAffichageListeCalendrier(const TContexteListeCalendrier& AContexte);

    // The numbers of the selected calendars, increasing.
    std::vector<uint32_t> GetCalendriersSelectionnes() const { return GetNumerosSelectionnes(); }
    void SetSelectionSelonCalendriers(const std::vector<uint32_t>& ACalendriers) { SetSelectionSelonNumeros(ACalendriers); }

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    bool InitialiserLigne(uint32_t ANumero, TypeAffichageListeCalendrier& ALigne) override;
    void InitialiserValeurNecessairePourColTri(TypeAffichageListeCalendrier&, TypeColonneCalendrier) override {}
    void InitialiserValeursNecessairesPourAffichage(TypeAffichageListeCalendrier&, TypeColonneCalendrier) override {}
    int32_t CompareIndexTriSelonColonne(const TypeAffichageListeCalendrier& A, const TypeAffichageListeCalendrier& B,
                                        TypeColonneCalendrier AColonne) const override;
    bool ColonneDeNom(const QString& ANom, TypeColonneCalendrier& AColonne) const override;
    QString TexteColonne(const TypeAffichageListeCalendrier& ALigne, TypeColonneCalendrier AColonne) const override;
    bool MasqueRecherche(const QString& ATexte, TypeColonneCalendrier AColonne,
                         TypeAffichageListeCalendrier& AMasque) const override;

private:
    const TContexteListeCalendrier& FContexte;
};

} // namespace orv
