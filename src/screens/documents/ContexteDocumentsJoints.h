#pragma once
// What the attached-document dialog is handed by the screen that opens it: the two document
// services, the program's checked opener, the file dialogs, the question asked after a
// retrieval, the name input over a cell, and two facts of the session (the rooms display is on
// show, the folder of the open base). The defaults (ContexteDocumentsJointsParDefaut) use the
// program's file dialogs and boxes; tests script every member.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

struct IServiceDocumentJoint;
struct IServiceDocumentJointServeur;

struct TContexteDocumentsJoints
{
    // The base the documents belong to (not owned; set before the dialog is made).
    TBaseXiOV* Base = nullptr;
    std::function<IPtr<IServiceDocumentJoint>()> Service;
    std::function<IPtr<IServiceDocumentJointServeur>()> ServiceServeur;
    // Opens a local file or folder given as a file URL; false when refused or failed.
    std::function<bool(const QUrl&)> Ouvrir;
    // The file to send: AChemin starts as the proposed file (or folder); false when cancelled.
    std::function<bool(QString& AChemin)> ChoisirFichierAOuvrir;
    // Where to write a retrieved document: AChemin starts as the proposed file.
    std::function<bool(QString& AChemin)> ChoisirFichierAEnregistrer;
    // After a retrieval: AOuvrirDossier true to open the file's folder instead of the file.
    std::function<void(bool& AOuvrirDossier)> DemanderSuiteRecuperation;
    // The in-place input of a name over line ALigne's name cell; false when cancelled.
    std::function<bool(uint32_t ALigne, QString& ANom)> SaisirNom;
    // The rooms display is on show: no check column.
    bool AffichageSalles = false;
    // The folder of the open base file: where retrieval starts when the user's documents folder
    // does not exist.
    QString DossierBase;
    // The largest file sent, in bytes.
    int64_t TailleMaximale = 10000000;
};

// The program's file dialogs and retrieval question over ABase (Base is set to it); the
// services, opener, name input and session facts are left for the caller.
TContexteDocumentsJoints ContexteDocumentsJointsParDefaut(TBaseXiOV& ABase);

} // namespace orv
