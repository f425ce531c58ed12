#pragma once
// The attached-document dialog: the documents of one resource, or of the teachers of a course
// in one week, with their size and (for several teachers) their owner, and, beside each, whether
// it belongs to the programme content it is listed for. The user sends a new file (creation
// row), replaces a document's file, renames it (keeping its extension), deletes the selected
// documents, retrieves one to the local disk and opens it or its folder, and ticks the contents.
// After every change the list is read again from the base.
//
//   TFicheSelectionDocumentJoint fiche(contexte);
//   fiche.FNumeroProfesseurPourCreation = professeur;
//   fiche.FTabNumeroProgrammeContenu = {0};
//   if (fiche.ActualiserListeDocumentJoint()) fiche.Executer();
//
// Threads: the user-interface thread only.
//
// Column choice, attached documents and the detail of occurrences:
// `TFicheSelectionDocumentJoint` (`screens/documents`) lists a resource's attached documents and
// acts on them through the document services. What it needs of the session is handed in a
// `TContexteDocumentsJoints`: the services, the program's checked opener (a file URL), the file
// dialogs (`controls/composants`, starting in the user's documents folder), the question after a
// retrieval and the in-place name input; tests script each. Decisions:
//
// - **Deletion takes every selected document** after one question that says how many, and names the
//   documents still in the base afterwards (those the service refused); update and retrieval act on
//   one document, their buttons and menu items disabled otherwise.
//
// - **Files**: read whole through `QFile` (10,000,000 bytes at most, a setting of the context); a
//   retrieval is written through `QSaveFile`, so a failure leaves a former file whole, and only
//   after the user agreed to replace it. There is no open-with dialog: the second choice after a
//   retrieval opens the file's folder.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"
#include "screens/documents/ContexteDocumentsJoints.h"

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace orv {

class TAffichageDocumentJoint;
class TSXSkinListe;
class TSXbsSkinButton;

class TFicheSelectionDocumentJoint : public TSXSkinFormArrondie
{
public:
    explicit TFicheSelectionDocumentJoint(TContexteDocumentsJoints AContexte, QWidget* AParent = nullptr);
    ~TFicheSelectionDocumentJoint() override;

    // The resource that receives new documents; 0 forbids creation.
    uint32_t FNumeroProfesseurPourCreation = 0;
    // The programme contents listed, one per teacher; 0 lists FNumeroProfesseurPourCreation's.
    std::vector<uint32_t> FTabNumeroProgrammeContenu;

    // The list rebuilt from the two fields above and the window sized; true when at least one
    // document is listed.
    bool ActualiserListeDocumentJoint();
    // Shows the dialog modally.
    int32_t Executer();

    // The file to send, its name and full path; false when cancelled, missing or too large
    // (the size message shown).
    bool ChoisirUnFichierAJoindre(QString& ANom, QString& APath);

    // The user's actions, as the list, buttons and menu run them. Lines count from 1.
    void EditerNom(uint32_t ALigne);
    void EditerCreation();
    void BasculerCoche(uint32_t ALigne);
    void Supprimer();
    void MettreAJour();
    void Recuperer();
    void SelectionChangee();
    // The context menu's items (none while an in-place input is open).
    void InitPopupDocumentJoint();

    std::vector<uint32_t> LignesSelectionnees() const;
    TAffichageDocumentJoint& Table() const { return *FTableAffichage; }
    // The list's line of a grid row, 0 for the fixed rows.
    uint32_t LigneDeRangee(int32_t ARow) const;
    int32_t RangeeDeLigne(uint32_t ALigne) const;
    bool AvecCreation() const { return FNumeroProfesseurPourCreation != 0; }
    const TContexteDocumentsJoints& Contexte() const { return FContexte; }

    TSXSkinListe* ListeSelection = nullptr;
    TSXbsSkinButton* BtnMAJ = nullptr;
    TSXbsSkinButton* BtnRecuperer = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    QMenu* PopupListe = nullptr;
    QAction* ActionSupprimer = nullptr;
    QAction* ActionMAJ = nullptr;
    QAction* ActionRecuperer = nullptr;

private:
    void CreerColonnes();
    void CreerDefautPopupListe();
    void Creer(const QString& ANom, const QString& APath);
    void Fermer(int32_t AResultat);

    TContexteDocumentsJoints FContexte;
    Possede<TAffichageDocumentJoint> FTableAffichage;
    int32_t FModalResult = 0;
};

} // namespace orv
