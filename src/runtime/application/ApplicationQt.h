#pragma once
// The platform application of a program with screens: Qt's QApplication with protected event
// delivery. An exception raised by a handler of any event goes to the registered application
// object's exception handler, and the loop goes on:
//
//   TApplicationQt qt(argc, argv);
//   TApplicationSarvex::Enregistrer(Creer<TApplicationOrvanel>());
//   return DonnerApplicationSarvex()->Execute();

#include <QApplication>

#include <functional>

namespace orv {

class TApplicationQt : public QApplication
{
public:
    TApplicationQt(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* AReceveur, QEvent* AEvenement) override;

    // Delivers an event through ALivraison: an exception goes to the registered application
    // object's handler (or is dropped when none is registered) and the answer is false.
    static bool LivrerProtege(const std::function<bool()>& ALivraison);
};

} // namespace orv
