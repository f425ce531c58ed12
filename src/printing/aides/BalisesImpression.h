#pragma once
// Print tags: placeholders such as "<<Nom>>" that the user types into a page title or a message
// text and that are replaced, when printing or sending, by a value of the resource, the course or
// the period printed. Each kind of tag has three texts: the tag as written (its word between "<<"
// and ">>", from the translation dictionary for most kinds), the caption of the insertion menu,
// and the caption of its group (in capitals). A list holds the tags a title or a message offers.
//
//   TImpBaliseListe l;
//   l.Add(TypeGenreBalise::GenreProfesseurImp, TypeImpBalise::BaliseImpNom);
//   l.EstTexteBaliseNumeroPresent(0, titre);   // the title holds the tag (case-sensitive)

#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

enum class TypeGenreBalise : uint8_t
{
    GenreProfesseurImp,
    GenreGroupeImp,
    GenreClasseImp,
    GenreSalleImp,
    GenreCoursImp,
    GenreEleveImp,
    GenreDomaineImp,
    GenreEnsemble,
    GenreDemandeResa,
    GenreEnsembleResa,
};

enum class TypeImpBalise : uint8_t
{
    BaliseImpCode,
    BaliseImpCivilite,
    BaliseImpNom,
    BaliseImpPrenom,
    BaliseImpMatiere,
    BaliseImpLibLong,
    BaliseImpEffectif,
    BaliseImpCapacite,
    BaliseImpNbSalle,
    BaliseImpGroupeSalle,
    BaliseImpDate,
    BaliseImpSemaine,
    BaliseImpJour,
    BaliseImpPeriode,
    BaliseImpNomDiplome,
    BaliseImpCodDiplome,
    BaliseImpLlgDiplome,
    BaliseImpCodNomDiplome,
    BaliseImpCodLlgDiplome,
    BaliseImpNomLlgDiplome,
    BaliseImpCodNomLlgDiplome,
    BaliseImpNomEleve,
    BaliseImpNomProfesseur,
    BaliseImpNomDiplomeTDOption,
    BaliseImpNomSalle,
    BaliseImpNomObjet,
    BaliseMelProfesseursCours,
    BaliseMelPromotionsCours,
    BaliseMelSallesCours,
    BaliseMelDureeCours,
    BaliseMelCours,
    BaliseMelDemandeur,
    BaliseMelCreneau,
    BaliseMelSallesDemandees,
    BaliseMelDureeDemande,
    BaliseMelDemande,
    BaliseMelPlace,
    BaliseMelHDebut,
    BaliseMelHFin,
};

class TImpBalise
{
public:
    // A tag of the main resource unless AEstPrincipal is false.
    TImpBalise(TypeGenreBalise AGenre, TypeImpBalise AType, bool AEstPrincipal = true)
        : FGenreBalise(AGenre), FTypeBalise(AType), EstGenrePrincipal(AEstPrincipal)
    {
    }

    TypeGenreBalise GenreBalise() const { return FGenreBalise; }
    TypeImpBalise TypeBalise() const { return FTypeBalise; }

    // The tag as written in texts.
    QString TexteBalise() const { return GetTexteBaliseType(FTypeBalise); }
    // "<<" + the kind's word + ">>", empty for an empty word.
    static QString GetTexteBaliseType(TypeImpBalise AType);
    QString TextePopup() const;
    // The caption of the tag's group, in capitals.
    QString TexteGenre() const;

private:
    TypeGenreBalise FGenreBalise;
    TypeImpBalise FTypeBalise;

public:
    // The tag belongs to the main resource of the title rather than to a related one.
    bool EstGenrePrincipal;
};

class TImpBaliseListe
{
public:
    void Add(Possede<TImpBalise> ABalise) { FBalises.push_back(std::move(ABalise)); }
    void Add(TypeGenreBalise AGenre, TypeImpBalise AType, bool AEstPrincipal = true)
    {
        FBalises.push_back(FairePossede<TImpBalise>(AGenre, AType, AEstPrincipal));
    }
    // A tag of the same type and genre, whatever its main-genre flag.
    bool Exist(const TImpBalise& ABalise) const { return Exist(ABalise.GenreBalise(), ABalise.TypeBalise()); }
    bool Exist(TypeGenreBalise AGenre, TypeImpBalise AType) const;
    // The position of the last tag (-1 for an empty list): callers loop from 0 to it.
    int32_t NombreDeBalises() const { return int32_t(FBalises.size()) - 1; }
    void Vider() { FBalises.clear(); }

    const TImpBalise& Balise(int32_t ANumero) const { return *FBalises.at(size_t(ANumero)); }
    TypeImpBalise TypeBaliseNumero(int32_t ANumero) const { return Balise(ANumero).TypeBalise(); }
    TypeGenreBalise GenreBaliseNumero(int32_t ANumero) const { return Balise(ANumero).GenreBalise(); }
    QString TexteBaliseNumero(int32_t ANumero) const { return Balise(ANumero).TexteBalise(); }
    QString TexteGenreNumero(int32_t ANumero) const { return Balise(ANumero).TexteGenre(); }
    QString TextePopupNumero(int32_t ANumero) const { return Balise(ANumero).TextePopup(); }
    // Position 0 (and below), or a group caption other than the previous tag's: menus start a
    // new group of entries there.
    bool EstNouveauGenreNumero(int32_t ANumero) const;
    // The tag of that position occurs in the text (case-sensitive).
    bool EstTexteBaliseNumeroPresent(int32_t ANumero, const QString& AChaine) const;

private:
    std::vector<Possede<TImpBalise>> FBalises;
};

} // namespace orv
