#pragma once

#include <string>

/// The seam between the game and its device: one function for each static method of the Java class
/// AndroidHelper. The game leaves them undefined; jni/ defines them for a phone and host/device for a
/// desktop. Only AndroidInterface calls them, on the main thread.
namespace zorvanta {

void showToastJNI(const char* message);
/// 1 switches notifications on, 0 off.
void setNotificationStateJNI(int state);
void callPhoneJNI(const char* number);
void showAnnouncementJNI(const char* text);
/// The device id; empty when the device has no way to tell.
std::string getImeiJNI();
int exitGameJNI();
int musicEnabledJNI();
void pauseGameJNI();
void moreGameJNI();
void VibratorJNI(int milliseconds);
/// Opens the name dialog, which answers through `AndroidInterface::changeNameCallBack`.
void changeNameJNI();
void giveMeEvaluationJNI();
/// Asks what the offer wall owes; the answer comes through `AndroidInterface::addMoneyWithTayjoy`.
void getCurrTapjoyMoneyJNI();
void showTapjoyOffersJNI();

}  // namespace zorvanta
