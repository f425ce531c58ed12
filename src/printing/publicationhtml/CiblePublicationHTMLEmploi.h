#pragma once
// TCiblePublicationHTMLEmploi: the target that turns a timetable print into a web publication.
// The report is laid out as for the screen; each page becomes a PNG picture in the folder of
// its resource's genre, each resource and period gets its parameter file (the options it was
// printed with and its grids' footnotes), the published weeks stop counting as modified, and
// the shared pages are regenerated. A resource's parameter file is written once, after its last
// page; its modified weeks are cleared only once its pictures and its file are on disk, so that
// a failed write leaves the resource flagged.
//
//   TCiblePublicationHTMLEmploi cible(rapport, base, monde);
//   rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
//   if (!cible.Lancer()) ...          // the destination could not be made: nothing written
//
// ReGenerePagesEmploi rebuilds one resource's pages from its parameter file (the supervision
// window, the conversion of an older publication).
//
// Threads: the user-interface thread only.

#include "printing/cibles/CibleRapportEcran.h"
#include "values/temps/Domaine.h"

#include <QByteArray>

#include <cstdint>

namespace orv {

class IMondePublicationHTML;
class TBaseXiOV;
class TListeGrillesPubliees;
struct TypeParametresEmploi;
enum class TypeGenreRessource : uint8_t;

class TCiblePublicationHTMLEmploi : public TCibleRapportEcran
{
public:
    // The base and the world outlive the target.
    TCiblePublicationHTMLEmploi(TRapport& ARapport, TBaseXiOV& ABase, IMondePublicationHTML& AMonde);

    void LancerApercu() override;
    // False when the destination folder is missing and cannot be made (told to the user).
    bool Lancer() override;

    // Lays the report out and publishes every page.
    void GenererEtPublierPages();
    // The options of a parameter file given to the report, its printable and this target.
    void AppliquerParametresEmploi(TypeParametresEmploi& AParametres, uint32_t ARessource);
    // The resource's pages from a parameter file, then the genre's shared pages.
    void RegenererDepuisParametres(TypeGenreRessource AGenre, uint32_t ARessource, const QByteArray& AFichier,
                                   const TypeDomaineMensuel& AMois, const TypeDomaine& ASemaines);

    // A report of its own over the resource, published from the parameter file; raises when the
    // file cannot be read.
    static void ReGenerePagesEmploi(TBaseXiOV& ABase, IMondePublicationHTML& AMonde, TypeGenreRessource AGenre,
                                    uint32_t ARessource, const QByteArray& AFichier, const TypeDomaineMensuel& AMois,
                                    const TypeDomaine& ASemaines);

private:
    struct TypeRessourceEnCours;
    void PublierPage(int32_t ANumeroPage, bool APremierePage, TListeGrillesPubliees& AListe, uint32_t ARessource,
                     TypeRessourceEnCours& AEnCours);
    void TerminerRessource(TListeGrillesPubliees& AListe, TypeRessourceEnCours& AEnCours);

    TBaseXiOV& FBase;
    IMondePublicationHTML& FMonde;
};

// Republishes every parameter file of the genre's folder.
void RegenererPagesGenre(TBaseXiOV& ABase, IMondePublicationHTML& AMonde, TypeGenreRessource AGenre);
// A publication written by a version older than 6 is converted (its pages deleted, every
// parameter file republished), one without version has its own pages and files deleted; true
// when either was done.
bool ConvertirPagesObsoletes(TBaseXiOV& ABase, IMondePublicationHTML& AMonde);
// The major number of a publication's version ("10.2.0.1" -> 10); -1 when it does not begin
// with a number.
int32_t NumeroMajeurVersion(const QString& AVersion);

} // namespace orv
