#pragma once
// The registration of one stored timetable table: its stored name, its extension (the file of
// its own in bases before 7.0), whether it always lives in the base file, its in-memory table,
// the version in which it appeared, the stored class of each older layout with the version
// below which it is chosen, the current stored class, and the initial-articles manager its
// instantiator registers. The stored timetable base registers its tables from a list of these.
//
//   TypeEnregistrementNetXi e{"PONDERATION", ".PON", false, MetaClasseDe<TXiPonderation>(),
//                             {0, 0, 0, 0}, {{6, 0, 99, &FabriqueNetXi<TNetPonderationAvant7_0_0>}},
//                             &FabriqueNetXi<TNetPonderation>, &EnregistrerGestionnairePonderation};
//   TNetXi* t = InstancierNetXi(netBase, e);
//
// A table without a stored class in the base's version (a later table, or one whose stored
// class does not exist) gets no stored table: its in-memory table only numbers idents.

#include "core/objet/MetaClasse.h"
#include "core/objet/TypeVersion.h"
#include "data/base/DeclarationsNetBase.h"

#include <QString>

#include <vector>

namespace orv {

class TNetBaseMonoFichier;

// A layout chosen while the base's version is lower than V.SV.R (three numbers compared).
struct TypeBorneDisposition
{
    uint32_t NoVersion = 0;
    uint32_t NoSousVersion = 0;
    uint32_t NoRelease = 0;
    TFabriqueNetXi Fabrique = nullptr;
};

struct TypeEnregistrementNetXi
{
    QString Nom;
    QString Suffixe;
    bool FichierBase = false;
    TClasse ClasseXi = nullptr;
    uint32_t Depuis[4] = {0, 0, 0, 0};
    std::vector<TypeBorneDisposition> Anciennes;
    TFabriqueNetXi Courante = nullptr;
    // Registers the table's initial-articles manager with the in-memory base; none when null.
    void (*EnregistrerGestionnaire)(TBaseXi* ABaseXi) = nullptr;
    // Run once the table is registered, with its stored table (null when the version has none):
    // what a table needs of the stored base itself (the version read from the file, the base's
    // name, the converters of a reading). None when null.
    void (*ApresInstanciation)(TNetBaseMonoFichier& ANetBase, TNetXi* ANetXi) = nullptr;
    // A table of older bases only (its contents are converted once the base is read): made and
    // added to the in-memory base when the version has a layout for it; without a layout nothing
    // at all is registered. None when null.
    void (*CreerTableTemporaire)(TBaseXi* ABaseXi) = nullptr;
};

// The stored class for that version: the first older layout whose bound the version is below,
// else the current one (null: no stored table in that version).
TFabriqueNetXi ChoisirDisposition(const TypeEnregistrementNetXi& AEnregistrement, const TypeVersion& AVersion);

// The suffix of the file the table lives in: its own extension in bases before 7.0.0.0, the
// base file's otherwise and always for the tables of the base file.
QString SuffixeNetXi(TNetBaseMonoFichier& ANetBase, const TypeEnregistrementNetXi& AEnregistrement);

// Registers the table in the base's version (its stored table, or the placeholder persistence)
// and its initial-articles manager; answers the stored table, or null. A temporary table is
// made first when the version reads it, and nothing is registered when it does not.
TNetXi* InstancierNetXi(TNetBaseMonoFichier& ANetBase, const TypeEnregistrementNetXi& AEnregistrement);

} // namespace orv
