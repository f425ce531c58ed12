#pragma once
// TSupervisionPagesHTML: what the web pages supervision window shows and does, without its
// widgets: the parameter files of the genre on the tab with their modified test, the counts of
// modified files per genre, the rows the filter shows in the order of the two sort columns
// (named by stable column identifiers), the files to republish (every modified file, or the
// selected ones with, for each of their resources, every other file whose period overlaps
// theirs, directly or through another), their republishing (a file removed since the scan is
// skipped), and the deletion of files with their pictures.
//
//   TSupervisionPagesHTML s(monde);
//   s.ChargerGenre(TypeGenreRessource::Professeur);
//   s.RemplirLignes({true, true}, ColonneInfos, ColonneNom);
//   s.Regenerer(s.FichiersARegenererSelection({0, 2}));
//
// Threads: the user-interface thread only.

#include "printing/publication/FichiersWeb.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class IMondePagesHTML;
enum class TypeGenreRessource : uint8_t;

// The identifiers of the list's columns, also those its sort levels carry.
inline constexpr char ColonneInfos[] = "Infos";
inline constexpr char ColonneNom[] = "Nom";
inline constexpr char ColonneDateD[] = "DateD";
inline constexpr char ColonneDateF[] = "DateF";

// A parameter file to republish.
struct TFichierARegenerer
{
    TypeGenreRessource GenrePublie{};
    uint32_t NumeroRessource = 0;
    TypeDomaine Domaine;
    TypeDomaineMensuel DomaineMensuel;
    QString LibelleFichierXML; // without extension
};

class TSupervisionPagesHTML
{
public:
    struct TypeContenuListe
    {
        bool Modifies = true;
        bool AJour = true;
    };

    explicit TSupervisionPagesHTML(IMondePagesHTML& AMonde) : FMonde(AMonde) {}

    // The parameter files of the genre scanned again; the counts too.
    void ChargerGenre(TypeGenreRessource AGenre);
    TypeGenreRessource Genre() const { return FGenre; }
    const TXiFichierWebImpression& Fichiers() const { return FFichiers; }
    // The modified files of teachers, classes and rooms, in that order.
    const std::array<uint32_t, 3>& NombresModifies() const { return FModifies; }
    void CompterFichiersModifies();

    // The rows shown: every file without change tracking, otherwise those the filter keeps; in
    // the order of the two sort columns. Counts the modified and up-to-date files of the genre.
    void RemplirLignes(TypeContenuListe AContenu, const QString& ATri1, const QString& ATri2);
    const std::vector<const TypeFichierWeb*>& Lignes() const { return FLignes; }
    uint32_t NombreModifiesGenre() const { return FModifiesGenre; }
    uint32_t NombreAJourGenre() const { return FAJourGenre; }

    // The weeks of a file: its own, or those of its months.
    TypeDomaine DomaineFichierWeb(const TypeFichierWeb& AFichier) const;

    // Every modified file of the three genres.
    std::vector<TFichierARegenerer> FichiersARegenererModifies();
    // The files of the rows, and every other file of their resources whose period overlaps.
    std::vector<TFichierARegenerer> FichiersARegenererSelection(const std::vector<int32_t>& ALignes) const;
    // Republishes the files in order; AProgression is called after each (it may raise to stop).
    // A file no longer on disk or without a period is skipped. Answers how many were republished.
    uint32_t Regenerer(const std::vector<TFichierARegenerer>& AFichiers, const std::function<void()>& AProgression = {});
    // Deletes the rows' files with their pictures, then regenerates the genre's shared pages.
    void SupprimerLignes(const std::vector<int32_t>& ALignes, const std::function<void()>& AProgression = {});

private:
    TFichierARegenerer AuFichier(const TypeFichierWeb& AFichier) const;
    double Cle(const QString& AColonne, const TypeFichierWeb& AFichier, int32_t ARangNom) const;

    IMondePagesHTML& FMonde;
    TypeGenreRessource FGenre{};
    TXiFichierWebImpression FFichiers;
    std::array<uint32_t, 3> FModifies{};
    std::vector<const TypeFichierWeb*> FLignes;
    uint32_t FModifiesGenre = 0;
    uint32_t FAJourGenre = 0;
};

} // namespace orv
