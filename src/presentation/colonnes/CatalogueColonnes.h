#pragma once
// TCatalogueColonnes: the catalogue of list columns every list of the program draws its columns
// from, with its current entry. It owns the table (TXiInfosColonne) with the eight helpers
// registered, builds the default entries of the 45 list kinds (the column sets of
// JeuxColonnes.h, then the helpers'), titles them, answers the lookups of the list screens, gives
// ranks to unranked columns and takes back a list's column order.
//
//   TCatalogueColonnes catalogue;
//   catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
//   if (catalogue.ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageSalle, nom)) {
//       catalogue.Courant().Taille[size_t(classe)] = largeur;
//       catalogue.EnregistrerCourant();
//   }
//
// The current entry is a copy: a caller changes it and saves it with EnregistrerCourant. A
// lookup that fails leaves no current entry, so that a caller who forgets to test the answer
// changes nothing. A build frees every entry: no caller keeps an entry or a position across it.
//
// Threads: the user-interface thread only.
//
// The list-column catalogue:
// Every list of the program takes its columns from one catalogue, `TCatalogueColonnes`
// (`presentation/colonnes/CatalogueColonnes.h`), which owns the table `TXiInfosColonne` with the
// eight column helpers registered and a current entry. Decisions:
//
// - **The catalogue lives in the user's settings file of each base**: `TSectionColonnesListes`
//   (`StockageColonnes.h`) is the `TypeSectionExterne::ColonnesListes` section, registered by the
//   start-up (`app/demarrage/InstanciateurBaseRiredivod.cpp`) with the connection's access mode and
//   the families' Idents handed in (`TContexteCatalogueColonnes`). Screens reach it through
//   `CatalogueColonnes(net)` or are handed it; nothing process-wide.
//
// - **The 45 list kinds are stored ordinals** (`EnumereListe.h`): never reorder them; the names of
//   the column sets (`JeuxColonnes.cpp`) are stored keys, including the teacher column
//   "ColProfDemiJoursParSemaineMaxi" whose enumeration value is `ColProfDemiJoursParSemaineMaximum`.
//
// - **Names**: the catalogue's lookups ignore case (the unique index compares with
//   `AnsiCompareText`); the column-set tests, the titles and the name-to-index functions compare
//   exactly.
//
// - **The current entry is a copy**: a lookup that fails leaves no current entry, so that
//   `EnregistrerCourant` after a forgotten test changes nothing (a failed lookup used to leave the
//   cursor on the next entry). The order-taking and numbering walks read their list of entries
//   before changing any rank.
//
// - **Stored block**: the current layout is written through the settings file's formatter (kind and
//   list as cardinals, attributes one byte, eight widths as integers). The older fixed records (108
//   and 124 bytes) are read from hand-checked offsets; a count beyond the bytes left, a length byte
//   above its field, a kind beyond 44 or a wrong record size answer false with the message
//   (`MessageErreur()` of the section), leave the stream after the block when its size is known, and
//   the settings reader rebuilds the defaults; the sections after it still read.
//
// - **Applying the catalogue to a list** is one function, `AppliquerCatalogueColonnes`
//   (`ListeColonnesCatalogue.h`), over `IListeColonnesCatalogue`; the skinned list answers it with
//   `TListeSkinneeCatalogue` (`presentation/cellules`). The course lists keep their own routine
//   (`editing/placement/ColonnesListeCours.h`: it also repairs the user's course sort columns and
//   withdraws the teacher column without the right to see teachers) over the same catalogue:
//   `TCatalogueColonnesCours` and `TListeColonnesCoursCatalogue` (`CatalogueColonnesCours.h`) adapt
//   the catalogue and a list control to it, and the program hands the open base's catalogue through
//   `AppliquerColonnesListeCoursProgramme` / `ColonnesCoursVisiblesProgramme`
//   (`app/mondes/cours/ColonnesListeCoursProgramme.h`), so a course column the user moved is found
//   so in the course lists.
//
// - **Painting**: `TInfoColonneOVCommun` sits between `TSXInfoColonneSkinnee` and
//   `TInfoColonneOVClientGraphique`; text formats stay the canvas's `DT_` flags
//   (`controls/socle/Canevas.h`) like every other cell routine. The ticks, eyes and palette are
//   drawn by `scripts/images-cellules`. Titles are chosen by width through
//   `ChoisirTitreSelonLargeur`, which keeps the text widths per font (at most eight fonts).
//
// - **Titles** are translation keys with their French text (`TxtOuDefaut`), so a program started
//   without its language module shows French titles. The section registers a notifiable of the
//   language change (`LangueTitresColonnes.h`) that titles the catalogue again.
//
// - **Build cost**: the headers of the catalogue include no Qt Widgets; the column-set tables are
//   one `.cpp` of constant arrays (no static constructors); the title table is indexed once in a
//   `QHash` on first use.

#include "platform/rtl/Possede.h"
#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

enum class TypeAcces : uint8_t;
class IListeColonnesCatalogue;

class TCatalogueColonnes
{
public:
    // An empty catalogue with its helpers registered.
    TCatalogueColonnes();
    ~TCatalogueColonnes();
    TCatalogueColonnes(const TCatalogueColonnes&) = delete;
    TCatalogueColonnes& operator=(const TCatalogueColonnes&) = delete;

    // Frees every entry and starts again empty, with the eight helpers registered.
    void CreerCatalogueColonnes();
    // Every default entry: the column sets, the helpers' entries, the titles, the mandatory and
    // the shown columns. With ARangsAZero every column has rank 0.
    void ConstruireCatalogueColonnes(TypeAcces AAcces, bool ARangsAZero);
    // The titles of every entry in the current language (after a build, a change of language
    // or of the translations).
    void InitialiserTitresColonnes();
    // What the lists may offer: dummies withdrawn, the apprenticeship-centre teacher columns
    // withdrawn from the teacher list, the period columns by the base's mode, then the helpers'.
    void InitialiserAutorisationsCatalogue(TypeAcces AAcces, bool ABaseCfa);
    // Shows or hides "ColClasseCursus" of the promotion list with cursus management.
    void AppliquerVisibiliteColonneCursus(bool AActive);
    // The list-column dialog works between these two: cancelling puts every entry back.
    void CommencerModificationCatalogue();
    void TerminerModificationCatalogue(bool AAnnuler);

    // Lookups: true on an exact match (names compared without regard to case), which becomes the
    // current entry; false leaves no current entry.
    bool ChercherInfosColonneParNom(TypeEnumereListe AListe, const QString& ANomColonne);
    bool ChercherInfosColonneParRang(TypeEnumereListe AListe, uint32_t ARang);
    // Whether the entry exists and is shown; the current entry does not move.
    bool ChercherInfosColonneVisible(TypeEnumereListe AListe, const QString& ANomColonne) const;
    bool EstPositionne() const { return FNumeroCourant != 0; }
    // The current entry's copy (an empty entry when there is none).
    TypeInfosColonne& Courant() { return FCourant; }
    const TypeInfosColonne& Courant() const { return FCourant; }
    // Saves the current entry's copy into the catalogue; nothing without a current entry.
    bool EnregistrerCourant();
    // Around code that walks the catalogue while a caller is positioned.
    void SauverPositionCatalogue();
    void RestaurerPositionCatalogue();

    // Whether the name belongs to the column set of the kind (compared with regard to case):
    // the sets for kinds 0 to 17 and 22 to 37, the course columns for 18 to 21 and 44.
    static bool ColonneExistePourListe(TypeEnumereListe AListe, const QString& ANomColonne);
    // Whether the current entry (or the one given) is a dummy column.
    bool EstColonneBidon() const { return EstColonneBidon(FCourant); }
    bool EstColonneBidon(const TypeInfosColonne& AInfos) const;
    // The default printed width of the entry's column for the print kinds, its own otherwise.
    static int32_t LargeurImpressionParDefaut(const TypeInfosColonne& AInfos);

    // Gives ranks after the kind's highest to its unranked columns but the dummies, in creation
    // order.
    void NumeroterColonnesSansRang(TypeEnumereListe AListe);
    void NumeroterToutesLesListes();
    // Takes the column order of a list control into the kind's ranked entries.
    void ReporterOrdreColonnes(IListeColonnesCatalogue& AListe, TypeEnumereListe AListe_);
    // Adds or removes attributes of a column; a column not catalogued changes nothing.
    void ModifierAttributsColonne(TypeEnumereListe AListe, const QString& ANomColonne,
                                  TypeAttributsColonne AAttributs, bool AAjouter);

    // The entries of a kind in (kind, rank) order, and in (kind, name) order.
    std::vector<uint32_t> NumerosParRang(TypeEnumereListe AListe) const;
    std::vector<uint32_t> NumerosParNom(TypeEnumereListe AListe) const;
    uint32_t NombreEntrees() const;
    TXiInfosColonne& Table() { return *FTable; }
    const TXiInfosColonne& Table() const { return *FTable; }

    // The list-column dialog's texts: before the first "/" (empty without one), and after it
    // (the whole text without one).
    static QString PartieAvantBarre(const QString& ATexte);
    static QString PartieApresBarre(const QString& ATexte);

private:
    bool Positionner(uint32_t ANumero);

    Possede<TXiInfosColonne> FTable;
    uint32_t FNumeroCourant = 0;
    TypeInfosColonne FCourant;
    std::vector<uint32_t> FPositionsSauvees;
};

} // namespace orv
