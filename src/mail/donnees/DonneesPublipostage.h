#pragma once
// TDonneesPublipostage: the article numbers a list display offers to a mail merge or an e-mail,
// once per filter the user may choose (the rows selected, extracted or all of the list, and the
// rows selected in the display beside it), with the breakdown of the listed resources by kind and
// the count of the articles that have an e-mail address. Everything is gathered once, when the
// data is made; later changes of selection are not seen. Three kinds:
//   - TDonneesPublipostageListe: the list's own articles, or the students of listed classes and
//     groups;
//   - TDonneesPublipostageIntervenants: the teachers who teach the listed resources (the
//     teaching-team display beside the list);
//   - TDonneesPublipostageAbsences: the absences an absence display lists.
//
//   Possede<TDonneesPublipostage> d = TDonneesPublipostageListe::Creer(source, GL_Groupe, false);
//   d->GetRepartitionGroupes(0);           // groups among the selected rows
//   d->GetListeAPubliposter(0);            // their students, in the students' display order
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace orv {

class ISourceDonneesPublipostage;
enum class TypeAdressePublipostage : uint8_t;

// The filter of a mail merge's data.
enum class TypeFiltresPublipostage : uint8_t { eListeSelection, eListeExtraction, eListeTout, eAffSelection };

// An address counts when, trimmed of the characters up to the space (code 32 or less) at both
// ends, something is left.
bool EstAdresseEmailRenseignee(const QString& AAdresse);

class TDonneesPublipostage
{
public:
    virtual ~TDonneesPublipostage() = default;
    TDonneesPublipostage(const TDonneesPublipostage&) = delete;
    TDonneesPublipostage& operator=(const TDonneesPublipostage&) = delete;

    TypeGenreListe GenreListe() const { return FGenreListe; }
    bool AvecComposantes() const { return FAvecComposantes; }

    virtual bool EstPourIntervenants() const { return false; }
    virtual bool EstPourAbsences() const { return FGenreListe == TypeGenreListe::GL_AbsenceEleve; }

    // AFiltre is 0, 1 or 2 (selection, extraction, all); 0 for a kind without entry.
    uint32_t GetRepartitionGroupes(int AFiltre) const { return Repartition(AFiltre, TypeGenreRessource::Groupe); }
    uint32_t GetRepartitionClasses(int AFiltre) const { return Repartition(AFiltre, TypeGenreRessource::Classe); }
    uint32_t GetRepartitionTDs(int AFiltre) const { return Repartition(AFiltre, TypeGenreRessource::TD); }
    uint32_t GetRepartitionOptions(int AFiltre) const { return Repartition(AFiltre, TypeGenreRessource::Option); }
    uint32_t GetRepartitionSalles(int AFiltre) const { return Repartition(AFiltre, TypeGenreRessource::Salle); }
    // The five counts above; teachers are not counted.
    uint32_t GetRepartitionTotal(int AFiltre) const;

    uint32_t GetNombreDestinataires(TypeFiltresPublipostage AFiltre) const;
    // 0 for absence data and for a filter without entry.
    uint32_t GetNombreDestinatairesAvecEmail(TypeFiltresPublipostage AFiltre) const;
    bool AuMoinsUnDestinatairesAvecEmail(TypeFiltresPublipostage AFiltre) const;
    std::vector<uint32_t> GetListeAPubliposter(TypeFiltresPublipostage AFiltre) const;
    // Whether the filter has an entry at all.
    bool ADonnees(TypeFiltresPublipostage AFiltre) const { return FMapFiltreListeDonnees.count(AFiltre) != 0; }

protected:
    // The source outlives this object: the address counts read it when asked.
    TDonneesPublipostage(ISourceDonneesPublipostage& ASource, TypeGenreListe AGenreListe, bool AAvecComposantes)
        : FSource(ASource), FGenreListe(AGenreListe), FAvecComposantes(AAvecComposantes)
    {
    }
    // Makes the data of class T and gathers it.
    static Possede<TDonneesPublipostage> Fabriquer(Possede<TDonneesPublipostage> AObjet)
    {
        Possede<TDonneesPublipostage> d(std::move(AObjet));
        d->Remplir();
        return d;
    }

    virtual void Remplir() = 0;

    // The rows of the list of the data's kind for a filter 0, 1 or 2, by the list builders and
    // their default sort.
    std::vector<uint32_t> ListeRessources(int AFiltre, TypeGenreListe AGenreListe) const;
    void CompterRepartition(int AFiltre, const std::vector<uint32_t>& ARessources);
    std::vector<uint32_t> ElevesDesRessources(const std::vector<uint32_t>& ARessources) const;
    std::vector<uint32_t> TrierElevesParOrdre(const std::vector<uint32_t>& AEleves) const;
    std::vector<uint32_t> TrierRessourcesParOrdre(const std::vector<uint32_t>& ARessources) const;
    void Stocker(TypeFiltresPublipostage AFiltre, std::vector<uint32_t> ANumeros);

    ISourceDonneesPublipostage& FSource;

private:
    uint32_t Repartition(int AFiltre, TypeGenreRessource AGenre) const;
    // The address a count reads for the filter; false when that kind has none.
    bool GenreAdresse(TypeFiltresPublipostage AFiltre, TypeAdressePublipostage& AGenre) const;
    uint32_t CompterAdresses(TypeFiltresPublipostage AFiltre, bool AArretPremier) const;

    TypeGenreListe FGenreListe;
    bool FAvecComposantes;
    std::map<TypeFiltresPublipostage, std::vector<uint32_t>> FMapFiltreListeDonnees;
    std::array<std::map<TypeGenreRessource, uint32_t>, 3> FRepartitionsRessource;
};

class TDonneesPublipostageListe final : public TDonneesPublipostage
{
public:
    static Possede<TDonneesPublipostage> Creer(ISourceDonneesPublipostage& ASource, TypeGenreListe AGenreListe,
                                               bool AAvecComposantes)
    {
        return Fabriquer(Possede<TDonneesPublipostage>(new TDonneesPublipostageListe(ASource, AGenreListe, AAvecComposantes)));
    }

private:
    using TDonneesPublipostage::TDonneesPublipostage;
    void Remplir() override;
};

class TDonneesPublipostageIntervenants final : public TDonneesPublipostage
{
public:
    static Possede<TDonneesPublipostage> Creer(ISourceDonneesPublipostage& ASource, TypeGenreListe AGenreListe,
                                               bool AAvecComposantes)
    {
        return Fabriquer(Possede<TDonneesPublipostage>(new TDonneesPublipostageIntervenants(ASource, AGenreListe, AAvecComposantes)));
    }
    bool EstPourIntervenants() const override { return true; }

private:
    using TDonneesPublipostage::TDonneesPublipostage;
    void Remplir() override;
};

class TDonneesPublipostageAbsences final : public TDonneesPublipostage
{
public:
    static Possede<TDonneesPublipostage> Creer(ISourceDonneesPublipostage& ASource, TypeGenreListe AGenreListe,
                                               bool AAvecComposantes)
    {
        return Fabriquer(Possede<TDonneesPublipostage>(new TDonneesPublipostageAbsences(ASource, AGenreListe, AAvecComposantes)));
    }
    bool EstPourAbsences() const override { return true; }

private:
    using TDonneesPublipostage::TDonneesPublipostage;
    void Remplir() override;
};

} // namespace orv
