#pragma once
// The message boxes: dialog boxes with a white content area, a title coloured by kind with the
// kind's icon, a thick rounded border and a focus rule for their buttons. A stackable box (the
// information boxes) raised while another message is open waits in a queue and is shown after
// it, in the order of arrival.

#include "controls/dialogues/SXCustomBoiteDeDialogue.h"

namespace orv {

class TSXCustomMessage : public TSXCustomBoiteDeDialogue
{
public:
    explicit TSXCustomMessage(QWidget* AOwner = nullptr);

    bool Empilable() const { return FEmpilable; }
    void SetEmpilable(bool AValeur) { FEmpilable = AValeur; }

    // A stackable box goes to the queue: with ATraiter false it frees itself when closed and is
    // shown by the next box shown (answer 0 at once); with ATraiter true it is shown once no
    // message is open. Any other box is shown at once; the queue follows it.
    int32_t Afficher(bool ATraiter) override;
    // Shows every queued box, one after the other.
    static void AfficherLesMessages();
    // Frees the boxes still waiting in the queue (the program's end, tests).
    static void LibererMessagesEnAttente();
    // How many boxes wait in the queue.
    static int NombreMessagesEnAttente();

    // "<kind> - <name>": the name that the application-information service gives for the
    // application (or the program's file name without its extension) and for message boxes
    // (nothing without the service).
    static QString CaptionAvecNomApplication(const QString& AGenre);
    static QString CaptionAvecNomMessages(const QString& AGenre);
    // The program's picture of that name, its magenta (the pictures' transparent colour) made
    // transparent.
    static QImage IconeMessage(const QString& ANom);

protected:
    TSXCustomMessage(QWidget* AOwner, TDifferee ADifferee) : TSXCustomBoiteDeDialogue(AOwner, ADifferee) {}

    void CreerMessage(TSXBDBoutons ABoutons, TSXbsSkinData* ASkinData, const TClasseCadre& AClasseCadre,
                      const QString& ACaption);
    // The message look: white content, kind colours, thick border.
    virtual void AppliquerStyleMessage();
    // The kind's icon in the title; nothing here.
    virtual void ChargerIconeMessage();
    // Focuses the close button when it is the only one, else the yes button when shown.
    virtual void InitialiserFocus();
    void SurInitialisationSkin(TSXbsSkinData* ASkinData) override;
    void showEvent(QShowEvent* AEvent) override;

    QImage FBitmap;

private:
    static void MontrerDansLaListe(TSXCustomBoiteDeDialogue* ABoite);

    bool FEmpilable = false;
};

// The boxes with a single close button (information and help).
class TSXMessagesInformations : public TSXCustomMessage
{
protected:
    using TSXCustomMessage::TSXCustomMessage;
    // A message with the single close button, shown in the title too.
    void CreerInformation(const QString& ACaption, TSXbsSkinData* ASkinData, const TClasseCadre& AClasseCadre);
    void InitialiserFocus() override;
};

} // namespace orv
