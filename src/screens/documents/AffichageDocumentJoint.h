#pragma once
// The rows of the attached-document dialog: one row per document of a resource, listed for a
// programme content (0 for none), with whether the document is tied to that content and the
// size of its file. Lines are the rows in name order (case ignored), counted from 1.
//
//   TAffichageDocumentJoint t;
//   t.Initialiser(professeur, contenu);
//   t.StrNomDocumentJointDeLigne(1);
//
// Reads the open base. Threads: the user-interface thread only.

#include "data/lignes/TableLignes.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeAffichageDocumentJoint
{
    uint32_t NoProgContenu = 0;
    uint32_t NoDocumentJoint = 0;
    QString NomDocumentJoint;
    QString Path;
    uint32_t NoProfesseur = 0;
    bool EstCoche = false;
    int64_t Taille = 0;
};

class TAffichageDocumentJoint : public Table<TypeAffichageDocumentJoint>
{
public:
    // ABase, the base the documents belong to, outlives the table.
    explicit TAffichageDocumentJoint(TBaseXiOV& ABase);

    // One row per document of the resource not listed yet; calls for several contents add up.
    void Initialiser(uint32_t ANoRessource, uint32_t ANoProgrammeContenu);
    uint32_t NombreLignes() { return IndexNomDocumentJoint->Count(); }

    // By line (from 1); empty values outside the lines.
    TypeAffichageDocumentJoint Ligne(uint32_t ANoLigne);
    QString StrNomDocumentJointDeLigne(uint32_t ANoLigne) { return Ligne(ANoLigne).NomDocumentJoint; }
    QString StrProfesseurDocumentJointDeLigne(uint32_t ANoLigne);
    QString StrPathDocumentJointDeLigne(uint32_t ANoLigne) { return Ligne(ANoLigne).Path; }
    // The size in kilobytes, the remainder dropped.
    QString StrTailleDocumentJointDeLigne(uint32_t ANoLigne);
    // Always true for a room's document.
    bool EstCocheDocumentJointDeLigne(uint32_t ANoLigne);
    uint32_t NumeroDocumentJointDeLigne(uint32_t ANoLigne) { return Ligne(ANoLigne).NoDocumentJoint; }
    uint32_t NumeroProfesseurDeLigne(uint32_t ANoLigne) { return Ligne(ANoLigne).NoProfesseur; }
    uint32_t NumeroProgrammeContenuDeLigne(uint32_t ANoLigne) { return Ligne(ANoLigne).NoProgContenu; }

    TIndexTable<TypeAffichageDocumentJoint>* IndexNoDocumentJoint = nullptr;
    TIndexTable<TypeAffichageDocumentJoint>* IndexNomDocumentJoint = nullptr;

private:
    TBaseXiOV& FBase;
};

// The programme contents tied to a document, in index order.
std::vector<uint32_t> ListeProgrammesContenusDuDocumentJoint(TBaseXiOV& ABase, uint32_t ADocumentJoint);
bool DocumentJointEstDansProgrammeContenu(TBaseXiOV& ABase, uint32_t ADocumentJoint, uint32_t AProgrammeContenu);

} // namespace orv
