#pragma once
// TXiAffichageProgramme: the rows of the programmes of some resources as the programmes screen
// and the programme choice dialog show them: one row per programme, one per content, and one
// no-programme row. The display order puts the shown rows first, then by resource, programme
// name (French collation, case ignored), programme, content order and content: a programme row
// precedes its contents, and the contents of a collapsed programme are not shown, so they sort
// after every shown row. The no-programme row is hidden until the choice dialog shows it.
//
//   TXiAffichageProgramme t;
//   t.Remplir(base, {durand});
//   for (int32_t r = 1; r <= t.NombreLignesAffichees(); ++r) t.Ligne(r)->NomProgramme;
//
// Ranks are 1-based in the display order. The table is a private copy: it is filled again from
// the base after every change.
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeAffichageProgramme
{
    // Shown: programme rows always, content rows when their programme is expanded.
    bool EstExtrait = false;
    bool EstDeploye = false;
    uint32_t NumeroProgramme = 0;
    uint32_t NumeroContenu = 0;
    uint32_t NumeroRessource = 0;
    QString NomProgramme;
    QString NomContenu;
    QString DescrContenu;
    int32_t NoOrdre = 0;
    int32_t NbSeance = 0;

    bool EstLigneProgramme() const { return NumeroProgramme != 0 && NumeroContenu == 0; }
    bool EstLigneContenu() const { return NumeroContenu != 0; }
    bool EstLigneSansProgramme() const { return NumeroProgramme == 0; }
};

// How subjects and resources are named in the services texts; empty: their stored names.
struct TNomsAffichageProgramme
{
    std::function<QString(uint32_t AMatiere)> NomMatiere;
    std::function<QString(uint32_t ARessource)> NomRessource;
};

class TXiAffichageProgramme
{
public:
    // The rows of the programmes of those resources, their contents and the hidden no-programme
    // row; what the table held before is dropped.
    void Remplir(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources);
    void Vider() { FLignes.clear(); }

    int32_t NombreLignes() const { return int32_t(FLignes.size()); }
    int32_t NombreLignesAffichees() const;
    // The row at that rank of the display order; nullptr out of range.
    const TypeAffichageProgramme* Ligne(int32_t ARang) const;
    uint32_t ProgrammeDuRang(int32_t ARang) const;
    uint32_t ContenuDuRang(int32_t ARang) const;
    uint32_t RessourceDuRang(int32_t ARang) const;
    int32_t OrdreDuRang(int32_t ARang) const;
    // The rank of the row of that programme and content (content 0: the programme's row); 0
    // when there is none.
    int32_t RangDe(uint32_t AProgramme, uint32_t AContenu) const;
    // The typed search: the first programme of the base at or after (the resource of the row
    // at ARangCourant, ATexte) by resource and name, else the base's last programme; the rank of
    // its row, 0 when it is not in the table.
    int32_t RangDuProgrammeSaisi(TBaseXiOV& ABase, const QString& ATexte, int32_t ARangCourant) const;

    // The choice dialog: the no-programme row shown; a programme expanded or collapsed here
    // only (its contents shown or hidden), nothing stored.
    void MontrerLigneSansProgramme();
    void BasculerDeploiementLocal(uint32_t AProgramme);

private:
    void Trier();

    std::vector<TypeAffichageProgramme> FLignes;
};

// The services the programme is associated with: none gives an empty text, one
// "[subject - publics]" (with teachers "[subject - publics - teachers]"), several "[n services
// associés]".
QString TexteServicesDuProgramme(TBaseXiOV& ABase, uint32_t AProgramme, bool AAvecProfesseurs,
                                 const TNomsAffichageProgramme& ANoms = {});
// "contents/lessons": the number of contents and the total of their lessons (the open base).
QString TexteContenusEtSeances(uint32_t AProgramme);

} // namespace orv
