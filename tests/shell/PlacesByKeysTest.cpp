// Places typed into the entry form as clients write them, key by key, on the
// delivered atlas: whole names (today's, old, other spellings, names that
// several towns bear), half-typed names, names with the state or the country
// after them, names with a blank, a hyphen or a full stop more or less, names
// that small places also bear, district seats. Each is taken as the town
// meant, or waits for a choice with the town meant first, or is refused;
// never is another town taken. The boy's and the girl's boxes of a match
// take turns.

#include "ShellFixture.h"

#include "refdata/Places.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>
#include <string>
#include <vector>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

// How the client wrote the name, which decides what may come of it.
enum class Written {
    // Run counts a Whole row as passing when it is taken near the coordinates or waits with a
    // nearby town first; if it is refused, the check that the row is Unknown fails.
    Whole,         // the town's name whole: taken, or waits with it first
    // A Half row that waits instead of being taken fails the check in Run's waiting branch. The
    // test for this kind asks for at least 50 taken.
    Half,          // its first letters: completed to it and taken
    // Run accepts a taken or a waiting row here. The test still asks for at least 25 taken, so the
    // state after the name must mostly settle the town on Enter alone.
    WithState,     // its state after it: taken, or waits with it first
    // The test counts taken and waiting together for this kind and asks for at least 20.
    WithCountry,   // the country after it: taken, or waits with it first
    // The test counts taken and waiting together for this kind and asks for at least 20, just as
    // it does for WithCountry.
    Spelled,       // a blank, hyphen or full stop more or less: taken, or waits with it first
    // In Run a Shared row that is taken fails the check that the taken row is not Shared, so only
    // the waiting outcome passes. The test asks for at least 8 waiting.
    Shared,        // a name small places also bear: waits with it first, or taken
    // Only Seat rows carry a fault in the table. The test asks for at least 240 taken or waiting,
    // and for at most 3 faults.
    Seat,          // a district seat: taken, or waits with it first
    // This is the only kind for which a refusal passes in Run. A taken Unknown row must still lie
    // near its coordinates, and the test asks for at least 4 refused.
    Unknown,       // a name the atlas may lack, or no place's: refused unless it finds the town meant
};

// A fault of the atlas, reported, by which the town meant is listed but
// not first: another place bears its name (a transliteration GeoNames
// gives it, "Krishnagiri" of Krishnanagar), or is given a district's
// population, or the town meant has no figure. Such a name may wait with
// another town first, but never takes one.
constexpr const char* OtherFirst = "the atlas lists another town first";

// Holds one typed entry and what is expected of it. Run picks rows by written alone, so the
// heading a row sits under in Table does not decide which test types it.
struct Named {
    // ChooseZone types this into the zone box and requires the chosen text to begin with it
    // followed by " [". For "India", for example, the box must then read "India [" and more.
    const char* zone;   // the zone list's name, before the meridian
    // This is typed key by key after the box is cleared. It is read as UTF-8, so characters
    // outside ASCII reach the box as the text of a key event.
    const char* typed;
    // This is in decimal degrees with north positive. Near compares it with the stored latitude of
    // a listed or taken place and accepts anything closer than 40 km.
    double latitude;
    // This is in decimal degrees with east positive, so places west of Greenwich, such as London
    // at -0.13, are negative.
    double longitude;
    // Run(which) types only the rows whose written equals which, and it checks each outcome
    // against this value.
    Written written;
    // When this is set and the first listed place lies 40 km or more away, Run counts a fault. It
    // then only requires the town meant to be somewhere in the list, and it uses this text as the
    // failure message.
    const char* fault = nullptr;
};

// Rows are typed in this order. Some names occur more than once, under the same kind or under
// different kinds (Hyderabad, Boston, Mahabaleshwar), and each occurrence is typed again, possibly
// in the other person's box.
const Named Table[] = {
        // Whole names: today's, old, other spellings, names several towns bear.
        {"India", "Mumbai", 19.08, 72.88, Written::Whole},
        {"India", "Bombay", 19.08, 72.88, Written::Whole},
        {"India", "Delhi", 28.65, 77.23, Written::Whole},
        {"India", "New Delhi", 28.61, 77.21, Written::Whole},
        {"India", "Kolkata", 22.57, 88.36, Written::Whole},
        {"India", "Calcutta", 22.57, 88.36, Written::Whole},
        {"India", "Chennai", 13.08, 80.27, Written::Whole},
        {"India", "Madras", 13.08, 80.27, Written::Whole},
        {"India", "Bengaluru", 12.97, 77.59, Written::Whole},
        {"India", "Bangalore", 12.97, 77.59, Written::Whole},
        {"India", "Hyderabad", 17.38, 78.47, Written::Whole},
        {"India", "Ahmedabad", 23.03, 72.58, Written::Whole},
        {"India", "Pune", 18.52, 73.86, Written::Whole},
        {"India", "Poona", 18.52, 73.86, Written::Whole},
        {"India", "Surat", 21.17, 72.83, Written::Whole},
        {"India", "Jaipur", 26.91, 75.79, Written::Whole},
        {"India", "Lucknow", 26.85, 80.95, Written::Whole},
        {"India", "Kanpur", 26.45, 80.33, Written::Whole},
        {"India", "Cawnpore", 26.45, 80.33, Written::Whole},
        {"India", "Nagpur", 21.15, 79.09, Written::Whole},
        {"India", "Indore", 22.72, 75.86, Written::Whole},
        {"India", "Thane", 19.20, 72.97, Written::Whole},
        {"India", "Bhopal", 23.26, 77.41, Written::Whole},
        {"India", "Visakhapatnam", 17.69, 83.22, Written::Whole},
        {"India", "Vizag", 17.69, 83.22, Written::Whole},
        {"India", "Patna", 25.59, 85.14, Written::Whole},
        {"India", "Vadodara", 22.31, 73.18, Written::Whole},
        {"India", "Baroda", 22.31, 73.18, Written::Whole},
        {"India", "Ghaziabad", 28.67, 77.44, Written::Whole},
        {"India", "Ludhiana", 30.90, 75.85, Written::Whole},
        {"India", "Agra", 27.18, 78.01, Written::Whole},
        {"India", "Nashik", 20.00, 73.79, Written::Whole},
        {"India", "Nasik", 20.00, 73.79, Written::Whole},
        {"India", "Faridabad", 28.41, 77.32, Written::Whole},
        {"India", "Meerut", 28.98, 77.71, Written::Whole},
        {"India", "Rajkot", 22.30, 70.80, Written::Whole},
        {"India", "Varanasi", 25.32, 82.99, Written::Whole},
        {"India", "Banaras", 25.32, 82.99, Written::Whole},
        {"India", "Benares", 25.32, 82.99, Written::Whole},
        {"India", "Benaras", 25.32, 82.99, Written::Whole},
        {"India", "Srinagar", 34.08, 74.80, Written::Whole},
        {"India", "Aurangabad", 19.88, 75.34, Written::Whole},
        {"India", "Dhanbad", 23.80, 86.43, Written::Whole},
        {"India", "Amritsar", 31.63, 74.87, Written::Whole},
        {"India", "Allahabad", 25.44, 81.85, Written::Whole},
        {"India", "Prayagraj", 25.44, 81.85, Written::Whole},
        {"India", "Ranchi", 23.34, 85.31, Written::Whole},
        {"India", "Howrah", 22.59, 88.31, Written::Whole},
        {"India", "Coimbatore", 11.02, 76.96, Written::Whole},
        {"India", "Jabalpur", 23.18, 79.95, Written::Whole},
        {"India", "Gwalior", 26.22, 78.18, Written::Whole},
        {"India", "Vijayawada", 16.51, 80.65, Written::Whole},
        {"India", "Jodhpur", 26.29, 73.02, Written::Whole},
        {"India", "Madurai", 9.93, 78.12, Written::Whole},
        {"India", "Raipur", 21.25, 81.63, Written::Whole},
        {"India", "Kota", 25.18, 75.83, Written::Whole},
        {"India", "Guwahati", 26.14, 91.74, Written::Whole},
        {"India", "Gauhati", 26.14, 91.74, Written::Whole},
        {"India", "Chandigarh", 30.73, 76.78, Written::Whole},
        {"India", "Solapur", 17.66, 75.91, Written::Whole},
        {"India", "Sholapur", 17.66, 75.91, Written::Whole},
        {"India", "Hubli", 15.36, 75.12, Written::Whole},
        {"India", "Mysore", 12.30, 76.64, Written::Whole},
        {"India", "Mysuru", 12.30, 76.64, Written::Whole},
        {"India", "Tiruchirappalli", 10.80, 78.69, Written::Whole},
        {"India", "Trichy", 10.80, 78.69, Written::Whole},
        {"India", "Bareilly", 28.37, 79.43, Written::Whole},
        {"India", "Aligarh", 27.88, 78.08, Written::Whole},
        {"India", "Tiruppur", 11.11, 77.34, Written::Whole},
        {"India", "Moradabad", 28.84, 78.77, Written::Whole},
        {"India", "Jalandhar", 31.33, 75.58, Written::Whole},
        {"India", "Jullundur", 31.33, 75.58, Written::Whole},
        {"India", "Bhubaneswar", 20.30, 85.82, Written::Whole},
        {"India", "Salem", 11.66, 78.15, Written::Whole},
        {"India", "Warangal", 17.97, 79.59, Written::Whole},
        {"India", "Guntur", 16.31, 80.44, Written::Whole},
        {"India", "Saharanpur", 29.97, 77.55, Written::Whole},
        {"India", "Gorakhpur", 26.76, 83.37, Written::Whole},
        {"India", "Bikaner", 28.02, 73.31, Written::Whole},
        {"India", "Noida", 28.54, 77.39, Written::Whole},
        {"India", "Jamshedpur", 22.80, 86.18, Written::Whole},
        {"India", "Bhilai", 21.21, 81.38, Written::Whole},
        {"India", "Cuttack", 20.46, 85.88, Written::Whole},
        {"India", "Firozabad", 27.15, 78.39, Written::Whole},
        {"India", "Kochi", 9.93, 76.26, Written::Whole},
        {"India", "Cochin", 9.93, 76.26, Written::Whole},
        {"India", "Bhavnagar", 21.76, 72.15, Written::Whole},
        {"India", "Dehradun", 30.32, 78.03, Written::Whole},
        {"India", "Durgapur", 23.52, 87.31, Written::Whole},
        {"India", "Asansol", 23.68, 86.98, Written::Whole},
        {"India", "Nanded", 19.15, 77.31, Written::Whole},
        {"India", "Kolhapur", 16.70, 74.24, Written::Whole},
        {"India", "Ajmer", 26.45, 74.64, Written::Whole},
        {"India", "Gulbarga", 17.33, 76.83, Written::Whole},
        {"India", "Kalaburagi", 17.33, 76.83, Written::Whole},
        {"India", "Jamnagar", 22.47, 70.06, Written::Whole},
        {"India", "Ujjain", 23.18, 75.78, Written::Whole},
        {"India", "Siliguri", 26.71, 88.43, Written::Whole},
        {"India", "Jhansi", 25.45, 78.57, Written::Whole},
        {"India", "Jammu", 32.73, 74.86, Written::Whole},
        {"India", "Mangalore", 12.91, 74.86, Written::Whole},
        {"India", "Mangaluru", 12.91, 74.86, Written::Whole},
        {"India", "Belgaum", 15.85, 74.50, Written::Whole},
        {"India", "Belagavi", 15.85, 74.50, Written::Whole},
        {"India", "Tirunelveli", 8.73, 77.70, Written::Whole},
        {"India", "Gaya", 24.79, 85.00, Written::Whole},
        {"India", "Udaipur", 24.58, 73.71, Written::Whole},
        {"India", "Tirupati", 13.63, 79.42, Written::Whole},
        {"India", "Davanagere", 14.46, 75.92, Written::Whole},
        {"India", "Kozhikode", 11.25, 75.78, Written::Whole},
        {"India", "Calicut", 11.25, 75.78, Written::Whole},
        {"India", "Akola", 20.70, 77.00, Written::Whole},
        {"India", "Kurnool", 15.83, 78.04, Written::Whole},
        {"India", "Bokaro", 23.67, 86.15, Written::Whole},
        {"India", "Rajahmundry", 17.00, 81.80, Written::Whole},
        {"India", "Bellary", 15.14, 76.92, Written::Whole},
        {"India", "Ballari", 15.14, 76.92, Written::Whole},
        {"India", "Agartala", 23.83, 91.28, Written::Whole},
        {"India", "Bhagalpur", 25.25, 86.98, Written::Whole},
        {"India", "Latur", 18.40, 76.56, Written::Whole},
        {"India", "Dhule", 20.90, 74.77, Written::Whole},
        {"India", "Korba", 22.35, 82.68, Written::Whole},
        {"India", "Bhilwara", 25.35, 74.63, Written::Whole},
        {"India", "Berhampur", 19.31, 84.79, Written::Whole},
        {"India", "Muzaffarpur", 26.12, 85.39, Written::Whole},
        {"India", "Ahmednagar", 19.09, 74.74, Written::Whole},
        {"India", "Mathura", 27.49, 77.67, Written::Whole},
        {"India", "Kollam", 8.88, 76.60, Written::Whole},
        {"India", "Quilon", 8.88, 76.60, Written::Whole},
        {"India", "Bilaspur", 22.08, 82.15, Written::Whole},
        {"India", "Shahjahanpur", 27.88, 79.91, Written::Whole},
        {"India", "Thrissur", 10.52, 76.21, Written::Whole},
        {"India", "Trichur", 10.52, 76.21, Written::Whole},
        {"India", "Alwar", 27.55, 76.60, Written::Whole},
        {"India", "Panipat", 29.39, 76.97, Written::Whole},
        {"India", "Darbhanga", 26.15, 85.90, Written::Whole},
        {"India", "Karnal", 29.69, 76.99, Written::Whole},
        {"India", "Bathinda", 30.21, 74.95, Written::Whole},
        {"India", "Bhatinda", 30.21, 74.95, Written::Whole},
        {"India", "Rampur", 28.81, 79.03, Written::Whole},
        {"India", "Shimla", 31.10, 77.17, Written::Whole},
        {"India", "Simla", 31.10, 77.17, Written::Whole},
        {"India", "Gurgaon", 28.46, 77.03, Written::Whole},
        {"India", "Gurugram", 28.46, 77.03, Written::Whole},
        {"India", "Pondicherry", 11.93, 79.83, Written::Whole},
        {"India", "Puducherry", 11.93, 79.83, Written::Whole},
        {"India", "Pondy", 11.93, 79.83, Written::Whole},
        {"India", "Thiruvananthapuram", 8.52, 76.94, Written::Whole},
        {"India", "Trivandrum", 8.52, 76.94, Written::Whole},
        {"India", "Darjeeling", 27.04, 88.26, Written::Whole},
        {"India", "Hazaribagh", 23.99, 85.36, Written::Whole},
        {"India", "Ferozepur", 30.93, 74.61, Written::Whole},
        {"India", "Firozpur", 30.93, 74.61, Written::Whole},
        {"India", "Purnea", 25.78, 87.47, Written::Whole},
        {"India", "Purnia", 25.78, 87.47, Written::Whole},
        {"India", "Margao", 15.28, 73.96, Written::Whole},
        {"India", "Madgaon", 15.28, 73.96, Written::Whole},
        {"India", "Panaji", 15.49, 73.83, Written::Whole},
        {"India", "Panjim", 15.49, 73.83, Written::Whole},
        {"India", "Gangtok", 27.33, 88.61, Written::Whole},
        {"India", "Shillong", 25.57, 91.88, Written::Whole},
        {"India", "Imphal", 24.81, 93.94, Written::Whole},
        {"India", "Aizawl", 23.73, 92.72, Written::Whole},
        {"India", "Kohima", 25.67, 94.11, Written::Whole},
        {"India", "Itanagar", 27.08, 93.61, Written::Whole},
        {"India", "Dispur", 26.14, 91.79, Written::Whole},
        {"India", "Gandhinagar", 23.22, 72.65, Written::Whole},
        {"India", "Port Blair", 11.67, 92.74, Written::Whole},
        {"India", "Kavaratti", 10.57, 72.64, Written::Whole},
        {"India", "Silvassa", 20.27, 73.02, Written::Whole},
        {"India", "Daman", 20.41, 72.83, Written::Whole},
        {"India", "Leh", 34.16, 77.58, Written::Whole},
        {"India", "Haridwar", 29.95, 78.16, Written::Whole},
        {"India", "Hardwar", 29.95, 78.16, Written::Whole},
        {"India", "Rishikesh", 30.09, 78.27, Written::Whole},
        {"India", "Nainital", 29.38, 79.46, Written::Whole},
        {"India", "Almora", 29.60, 79.66, Written::Whole},
        {"India", "Mussoorie", 30.46, 78.08, Written::Whole},
        {"India", "Ooty", 11.41, 76.70, Written::Whole},
        {"India", "Udhagamandalam", 11.41, 76.70, Written::Whole},
        {"India", "Kodaikanal", 10.24, 77.49, Written::Whole},
        {"India", "Pali", 25.77, 73.32, Written::Whole},
        {"India", "Bijapur", 16.83, 75.71, Written::Whole},
        {"India", "Vijayapura", 16.83, 75.71, Written::Whole},
        {"India", "Hospet", 15.27, 76.39, Written::Whole},
        {"India", "Kumbakonam", 10.96, 79.38, Written::Whole},
        {"India", "Tanjore", 10.79, 79.14, Written::Whole},
        {"India", "Thanjavur", 10.79, 79.14, Written::Whole},
        {"India", "Nellore", 14.44, 79.99, Written::Whole},
        {"India", "Kakinada", 16.99, 82.25, Written::Whole},
        {"India", "Vellore", 12.92, 79.13, Written::Whole},
        {"India", "Erode", 11.34, 77.72, Written::Whole},
        {"India", "Tuticorin", 8.76, 78.13, Written::Whole},
        {"India", "Thoothukudi", 8.76, 78.13, Written::Whole},
        {"India", "Alleppey", 9.49, 76.33, Written::Whole},
        {"India", "Alappuzha", 9.49, 76.33, Written::Whole},
        {"India", "Palghat", 10.78, 76.65, Written::Whole},
        {"India", "Palakkad", 10.78, 76.65, Written::Whole},
        {"India", "Cannanore", 11.87, 75.37, Written::Whole},
        {"India", "Kannur", 11.87, 75.37, Written::Whole},
        {"India", "Udupi", 13.34, 74.75, Written::Whole},
        {"India", "Shimoga", 13.93, 75.57, Written::Whole},
        {"India", "Shivamogga", 13.93, 75.57, Written::Whole},
        {"India", "Tumkur", 13.34, 77.10, Written::Whole},
        {"India", "Tumakuru", 13.34, 77.10, Written::Whole},
        {"India", "Bhuj", 23.25, 69.67, Written::Whole},
        {"India", "Porbandar", 21.64, 69.61, Written::Whole},
        {"India", "Junagadh", 21.52, 70.46, Written::Whole},
        {"India", "Jaisalmer", 26.92, 70.91, Written::Whole},
        {"India", "Haldwani", 29.22, 79.51, Written::Whole},
        {"India", "Roorkee", 29.87, 77.89, Written::Whole},
        {"India", "Faizabad", 26.78, 82.13, Written::Whole},
        {"India", "Ayodhya", 26.80, 82.20, Written::Whole},
        {"India", "Sagar", 23.84, 78.74, Written::Whole},
        {"India", "Saugor", 23.84, 78.74, Written::Whole},
        {"India", "Satna", 24.58, 80.83, Written::Whole},
        {"India", "Rewa", 24.53, 81.30, Written::Whole},
        {"India", "Ratlam", 23.33, 75.04, Written::Whole},
        {"India", "Dewas", 22.97, 76.05, Written::Whole},
        {"India", "Hoshangabad", 22.75, 77.72, Written::Whole},
        {"India", "Narmadapuram", 22.75, 77.72, Written::Whole},
        {"India", "Jagdalpur", 19.08, 82.02, Written::Whole},
        {"India", "Sambalpur", 21.47, 83.97, Written::Whole},
        {"India", "Rourkela", 22.25, 84.85, Written::Whole},
        {"India", "Puri", 19.81, 85.83, Written::Whole},
        {"India", "Kharagpur", 22.33, 87.32, Written::Whole},
        {"India", "Burdwan", 23.24, 87.86, Written::Whole},
        {"India", "Bardhaman", 23.24, 87.86, Written::Whole},
        {"India", "Malda", 25.01, 88.14, Written::Whole},
        {"India", "Jalpaiguri", 26.52, 88.72, Written::Whole},
        {"India", "Dibrugarh", 27.48, 94.91, Written::Whole},
        {"India", "Silchar", 24.83, 92.78, Written::Whole},
        {"India", "Tezpur", 26.63, 92.80, Written::Whole},
        {"India", "Dimapur", 25.91, 93.73, Written::Whole},
        {"India", "Monghyr", 25.38, 86.47, Written::Whole},
        {"India", "Munger", 25.38, 86.47, Written::Whole},
        {"India", "Deoghar", 24.48, 86.70, Written::Whole},
        {"India", "Ratnagiri", 16.99, 73.30, Written::Whole},
        {"India", "Sangli", 16.85, 74.58, Written::Whole},
        {"India", "Chandrapur", 19.95, 79.30, Written::Whole},
        {"India", "Karimnagar", 18.44, 79.13, Written::Whole},
        {"India", "Nizamabad", 18.67, 78.09, Written::Whole},
        {"India", "Cuddapah", 14.47, 78.82, Written::Whole},
        {"India", "Kadapa", 14.47, 78.82, Written::Whole},
        {"India", "Masulipatnam", 16.18, 81.14, Written::Whole},
        {"India", "Machilipatnam", 16.18, 81.14, Written::Whole},
        {"India", "Mahabaleshwar", 17.92, 73.66, Written::Whole},
        {"India", "Kanyakumari", 8.08, 77.54, Written::Whole},
        {"India", "Rameswaram", 9.29, 79.31, Written::Whole},
        {"India", "Bodh Gaya", 24.70, 84.99, Written::Whole},
        {"India", "Pushkar", 26.49, 74.55, Written::Whole},
        {"India", "Vrindavan", 27.58, 77.70, Written::Whole},
        {"United Kingdom", "London", 51.51, -0.13, Written::Whole},
        {"United Kingdom", "Leicester", 52.64, -1.13, Written::Whole},
        {"United Kingdom", "Birmingham", 52.48, -1.90, Written::Whole},
        {"United Kingdom", "Manchester", 53.48, -2.24, Written::Whole},
        {"United Kingdom", "Southall", 51.51, -0.38, Written::Whole},
        {"United Kingdom", "Edinburgh", 55.95, -3.19, Written::Whole},
        {"United States (New York)", "New York", 40.71, -74.01, Written::Whole},
        {"United States (New York)", "Boston", 42.36, -71.06, Written::Whole},
        {"United States (Chicago)", "Chicago", 41.88, -87.63, Written::Whole},
        {"United States (Chicago)", "Houston", 29.76, -95.36, Written::Whole},
        {"United States (Chicago)", "Dallas", 32.78, -96.80, Written::Whole},
        {"United States (Los Angeles)", "Los Angeles", 34.05, -118.24, Written::Whole},
        {"United States (Los Angeles)", "San Francisco", 37.77, -122.42, Written::Whole},
        {"United States (Los Angeles)", "San Jose", 37.34, -121.89, Written::Whole},
        {"United States (Los Angeles)", "Seattle", 47.61, -122.33, Written::Whole},
        {"Canada (Toronto)", "Toronto", 43.65, -79.38, Written::Whole},
        {"Canada (Toronto)", "Brampton", 43.68, -79.76, Written::Whole},
        {"Canada (Toronto)", "Montreal", 45.51, -73.59, Written::Whole},
        {"Canada (Vancouver)", "Vancouver", 49.25, -123.12, Written::Whole},
        {"Canada (Vancouver)", "Surrey", 49.19, -122.85, Written::Whole},
        {"Australia (Sydney)", "Sydney", -33.87, 151.21, Written::Whole},
        {"Australia (Sydney)", "Melbourne", -37.81, 144.96, Written::Whole},
        {"Australia (Perth)", "Perth", -31.95, 115.86, Written::Whole},
        {"New Zealand (Auckland)", "Auckland", -36.85, 174.76, Written::Whole},
        {"Nepal", "Kathmandu", 27.72, 85.32, Written::Whole},
        {"Nepal", "Biratnagar", 26.45, 87.27, Written::Whole},
        {"Nepal", "Pokhara", 28.21, 83.99, Written::Whole},
        {"Pakistan", "Karachi", 24.86, 67.01, Written::Whole},
        {"Pakistan", "Lahore", 31.55, 74.34, Written::Whole},
        {"Pakistan", "Rawalpindi", 33.60, 73.04, Written::Whole},
        {"Bangladesh", "Dhaka", 23.81, 90.41, Written::Whole},
        {"Bangladesh", "Dacca", 23.81, 90.41, Written::Whole},
        {"Bangladesh", "Chittagong", 22.34, 91.83, Written::Whole},
        {"Sri Lanka", "Colombo", 6.93, 79.85, Written::Whole},
        {"Sri Lanka", "Kandy", 7.29, 80.63, Written::Whole},
        {"Bhutan", "Thimphu", 27.47, 89.64, Written::Whole},
        {"United Arab Emirates", "Dubai", 25.20, 55.27, Written::Whole},
        {"United Arab Emirates", "Abu Dhabi", 24.45, 54.38, Written::Whole},
        {"United Arab Emirates", "Sharjah", 25.35, 55.42, Written::Whole},
        {"Saudi Arabia", "Riyadh", 24.71, 46.68, Written::Whole},
        {"Saudi Arabia", "Jeddah", 21.49, 39.19, Written::Whole},
        {"Qatar", "Doha", 25.29, 51.53, Written::Whole},
        {"Oman", "Muscat", 23.59, 58.41, Written::Whole},
        {"Kuwait", "Kuwait City", 29.38, 47.99, Written::Whole},
        {"Singapore", "Singapore", 1.29, 103.85, Written::Whole},
        {"Malaysia", "Kuala Lumpur", 3.14, 101.69, Written::Whole},
        {"Mauritius", "Port Louis", -20.16, 57.50, Written::Whole},
        {"Fiji", "Suva", -18.14, 178.44, Written::Whole},
        {"Kenya", "Nairobi", -1.29, 36.82, Written::Whole},
        {"South Africa", "Durban", -29.86, 31.02, Written::Whole},
        {"Germany", "Frankfurt am Main", 50.11, 8.68, Written::Whole},
        {"France", "Paris", 48.86, 2.35, Written::Whole},
        {"Réunion", "Saint-Denis", -20.88, 55.45, Written::Whole},
        {"Curaçao", "Willemstad", 12.11, -68.93, Written::Whole},
        {"Guyana", "Georgetown", 6.80, -58.16, Written::Whole},
        // Half typed: completed in the box to the town meant.
        {"India", "Mum", 19.08, 72.88, Written::Half},
        {"India", "Kot", 25.18, 75.83, Written::Half},
        {"India", "Vara", 25.32, 82.99, Written::Half},
        {"India", "Patn", 25.59, 85.14, Written::Half},
        {"India", "Indo", 22.72, 75.86, Written::Half},
        {"India", "Del", 28.65, 77.23, Written::Half},
        {"India", "Beng", 12.97, 77.59, Written::Half},
        {"India", "Hyde", 17.38, 78.47, Written::Half},
        {"India", "Ahme", 23.03, 72.58, Written::Half},
        {"India", "Chenn", 13.08, 80.27, Written::Half},
        {"India", "Kolk", 22.57, 88.36, Written::Half},
        {"India", "Luck", 26.85, 80.95, Written::Half},
        {"India", "Jaip", 26.91, 75.79, Written::Half},
        {"India", "Nagp", 21.15, 79.09, Written::Half},
        {"India", "Bhop", 23.26, 77.41, Written::Half},
        {"India", "Chandi", 30.73, 76.78, Written::Half},
        {"India", "Guwa", 26.14, 91.74, Written::Half},
        {"India", "Thiruv", 8.52, 76.94, Written::Half},
        {"India", "Coim", 11.02, 76.96, Written::Half},
        {"India", "Madu", 9.93, 78.12, Written::Half},
        {"India", "Visak", 17.69, 83.22, Written::Half},
        {"India", "Vijayaw", 16.51, 80.65, Written::Half},
        {"India", "Ludh", 30.9, 75.85, Written::Half},
        {"India", "Amri", 31.63, 74.87, Written::Half},
        {"India", "Jalan", 31.33, 75.58, Written::Half},
        {"India", "Dehr", 30.32, 78.03, Written::Half},
        {"India", "Raip", 21.25, 81.63, Written::Half},
        {"India", "Ranc", 23.34, 85.31, Written::Half},
        {"India", "Jamsh", 22.8, 86.18, Written::Half},
        {"India", "Bhub", 20.3, 85.82, Written::Half},
        {"India", "Cutt", 20.46, 85.88, Written::Half},
        {"India", "Sura", 21.17, 72.83, Written::Half},
        {"India", "Vado", 22.31, 73.18, Written::Half},
        {"India", "Rajk", 22.3, 70.8, Written::Half},
        {"India", "Jodh", 26.29, 73.02, Written::Half},
        {"India", "Udai", 24.58, 73.71, Written::Half},
        {"India", "Ajm", 26.45, 74.64, Written::Half},
        {"India", "Gwal", 26.22, 78.18, Written::Half},
        {"India", "Jaba", 23.18, 79.95, Written::Half},
        {"India", "Kanp", 26.45, 80.33, Written::Half},
        {"India", "Gorakh", 26.76, 83.37, Written::Half},
        {"India", "Pond", 11.93, 79.83, Written::Half},
        {"India", "Srin", 34.08, 74.8, Written::Half},
        {"India", "Aura", 19.88, 75.34, Written::Half},
        {"India", "Bomb", 19.08, 72.88, Written::Half},
        {"India", "Calc", 22.57, 88.36, Written::Half},
        {"India", "Mad", 13.08, 80.27, Written::Half},
        {"Nepal", "Kath", 27.72, 85.32, Written::Half},
        {"Pakistan", "Kara", 24.86, 67.01, Written::Half},
        {"Pakistan", "Laho", 31.55, 74.34, Written::Half},
        {"Bangladesh", "Dhak", 23.81, 90.41, Written::Half},
        {"United Kingdom", "Lond", 51.51, -0.13, Written::Half},
        {"United Kingdom", "Leic", 52.64, -1.13, Written::Half},
        {"United Kingdom", "Birm", 52.48, -1.9, Written::Half},
        {"Canada (Toronto)", "Toro", 43.65, -79.38, Written::Half},
        {"Australia (Sydney)", "Sydn", -33.87, 151.21, Written::Half},
        {"United Arab Emirates", "Dub", 25.2, 55.27, Written::Half},
        {"Singapore", "Sing", 1.29, 103.85, Written::Half},
        {"United States (New York)", "New Y", 40.71, -74.01, Written::Half},
        // With the state after the name (its name, other name or abbreviation).
        {"India", "Kota, Rajasthan", 25.18, 75.83, Written::WithState},
        {"India", "Kota Rajasthan", 25.18, 75.83, Written::WithState},
        {"India", "kota rajasthan", 25.18, 75.83, Written::WithState},
        {"India", "Aurangabad Maharashtra", 19.88, 75.34, Written::WithState},
        {"India", "Aurangabad, Maharashtra", 19.88, 75.34, Written::WithState},
        {"India", "Aurangabad, Bihar", 24.75, 84.37, Written::WithState},
        {"India", "Pune, Maharashtra", 18.52, 73.86, Written::WithState},
        {"India", "Gorakhpur UP", 26.76, 83.37, Written::WithState},
        {"India", "Gorakhpur, Uttar Pradesh", 26.76, 83.37, Written::WithState},
        {"India", "Gorakhpur, Haryana", 29.44, 75.67, Written::WithState},
        {"India", "Jodhpur, Rajasthan", 26.29, 73.02, Written::WithState},
        {"India", "Udaipur Rajasthan", 24.58, 73.71, Written::WithState},
        {"India", "Hyderabad, Telangana", 17.38, 78.47, Written::WithState},
        {"India", "Bilaspur, Chhattisgarh", 22.08, 82.15, Written::WithState},
        {"India", "Rampur UP", 28.81, 79.03, Written::WithState},
        {"India", "Srinagar, Jammu and Kashmir", 34.08, 74.8, Written::WithState},
        {"India", "Lucknow, UP", 26.85, 80.95, Written::WithState},
        {"India", "Patna, Bihar", 25.59, 85.14, Written::WithState},
        {"India", "Mumbai, Maharashtra", 19.08, 72.88, Written::WithState},
        {"India", "Bhubaneswar, Orissa", 20.3, 85.82, Written::WithState},
        {"India", "Cuttack Odisha", 20.46, 85.88, Written::WithState},
        {"India", "Kota, Rajasthan, India", 25.18, 75.83, Written::WithState},
        {"India", "Srinagar, J&K", 34.08, 74.80, Written::WithState},
        {"India", "Srinagar J & K", 34.08, 74.80, Written::WithState},
        {"India", "Dehradun, Uttaranchal", 30.32, 78.03, Written::WithState},
        {"India", "Madurai TN", 9.93, 78.12, Written::WithState},
        {"India", "Salem, Tamil Nadu", 11.66, 78.15, Written::WithState},
        {"India", "Bilaspur HP", 31.33, 76.76, Written::WithState},
        {"India", "Hamirpur, Himachal Pradesh", 31.68, 76.52, Written::WithState},
        {"India", "Hamirpur UP", 25.95, 80.15, Written::WithState},
        {"United States (New York)", "Edison, NJ", 40.52, -74.41, Written::WithState},
        {"United States (New York)", "Edison, New Jersey", 40.52, -74.41, Written::WithState},
        {"United States (New York)", "Boston, MA", 42.36, -71.06, Written::WithState},
        {"United States (New York)", "Portland, Maine", 43.66, -70.26, Written::WithState},
        {"United States (Los Angeles)", "Portland, Oregon", 45.52, -122.68, Written::WithState},
        {"United States (Chicago)", "Springfield, Illinois", 39.8, -89.64, Written::WithState},
        {"Canada (Toronto)", "London, Ontario", 42.98, -81.25, Written::WithState},
        {"Canada (Toronto)", "London ON", 42.98, -81.25, Written::WithState},
        {"Australia (Sydney)", "Newcastle, NSW", -32.93, 151.78, Written::WithState},
        // With the country after the name.
        {"United Kingdom", "Leicester, UK", 52.64, -1.13, Written::WithCountry},
        {"United Kingdom", "London, UK", 51.51, -0.13, Written::WithCountry},
        {"United Kingdom", "Birmingham UK", 52.48, -1.9, Written::WithCountry},
        {"United Kingdom", "Manchester, England", 53.48, -2.24, Written::WithCountry},
        {"United Kingdom", "Edinburgh, Scotland", 55.95, -3.19, Written::WithCountry},
        {"United Arab Emirates", "Dubai, UAE", 25.2, 55.27, Written::WithCountry},
        {"United Arab Emirates", "Abu Dhabi, UAE", 24.45, 54.38, Written::WithCountry},
        {"United Arab Emirates", "Sharjah UAE", 25.35, 55.42, Written::WithCountry},
        {"Nepal", "Kathmandu, Nepal", 27.72, 85.32, Written::WithCountry},
        {"Pakistan", "Karachi, Pakistan", 24.86, 67.01, Written::WithCountry},
        {"Bangladesh", "Dhaka, Bangladesh", 23.81, 90.41, Written::WithCountry},
        {"Sri Lanka", "Colombo, Sri Lanka", 6.93, 79.85, Written::WithCountry},
        {"India", "Delhi, India", 28.65, 77.23, Written::WithCountry},
        {"India", "Mumbai India", 19.08, 72.88, Written::WithCountry},
        {"India", "Chennai India", 13.08, 80.27, Written::WithCountry},
        {"Canada (Toronto)", "Toronto, Canada", 43.65, -79.38, Written::WithCountry},
        {"Australia (Sydney)", "Sydney, Australia", -33.87, 151.21, Written::WithCountry},
        {"Kenya", "Nairobi, Kenya", -1.29, 36.82, Written::WithCountry},
        {"France", "Paris, France", 48.86, 2.35, Written::WithCountry},
        {"United States (New York)", "New York, USA", 40.71, -74.01, Written::WithCountry},
        {"United States (Chicago)", "Chicago, USA", 41.88, -87.63, Written::WithCountry},
        {"Germany", "Frankfurt am Main, Germany", 50.11, 8.68, Written::WithCountry},
        // With a blank, a hyphen or a full stop more or less.
        {"India", "Jam Nagar", 22.47, 70.06, Written::Spelled},
        {"India", "Hyder Abad", 17.38, 78.47, Written::Spelled},
        {"India", "Ahmed Nagar", 19.09, 74.74, Written::Spelled},
        {"India", "Rajnandgaon", 21.1, 81.03, Written::Spelled},
        {"India", "Rae-Bareli", 26.23, 81.23, Written::Spelled},
        {"India", "Raebareli", 26.23, 81.23, Written::Spelled},
        {"India", "New  Delhi", 28.61, 77.21, Written::Spelled},
        {"India", "NewDelhi", 28.61, 77.21, Written::Spelled},
        {"India", "Port-Blair", 11.67, 92.74, Written::Spelled},
        {"India", "Gandhi Nagar", 23.22, 72.65, Written::Spelled},
        {"India", "Visakha Patnam", 17.69, 83.22, Written::Spelled},
        {"India", "Kanya Kumari", 8.08, 77.54, Written::Spelled},
        {"India", "Bodh-Gaya", 24.7, 84.99, Written::Spelled},
        {"India", "Navi-Mumbai", 19.03, 73.03, Written::Spelled},
        {"India", "Sri Nagar", 34.08, 74.8, Written::Spelled},
        {"India", "Mahabaleshwar", 17.92, 73.66, Written::Spelled},
        {"India", "Jamshed Pur", 22.8, 86.18, Written::Spelled},
        {"India", "Bhuba-neswar", 20.3, 85.82, Written::Spelled},
        {"United Kingdom", "Stoke on Trent", 53.0, -2.18, Written::Spelled},
        {"United Kingdom", "Stoke-on-Trent", 53.0, -2.18, Written::Spelled},
        {"Canada (Toronto)", "St Catharines", 43.17, -79.24, Written::Spelled},
        {"Canada (Toronto)", "St. Catharines", 43.17, -79.24, Written::Spelled},
        {"United States (New York)", "Washington, D.C.", 38.9, -77.04, Written::Spelled},
        {"United States (New York)", "Washington DC", 38.9, -77.04, Written::Spelled},
        // Names that small places also bear: the city meant first.
        {"Germany", "Frankfurt", 50.11, 8.68, Written::Shared},
        {"United Kingdom", "Newcastle", 54.98, -1.61, Written::Shared},
        {"Japan", "Yokohama", 35.44, 139.64, Written::Shared},
        {"Mexico (Mexico City)", "Puebla", 19.04, -98.21, Written::Shared},
        {"Russia (Moscow)", "Rostov", 47.23, 39.72, Written::Shared},
        {"United States (New York)", "Washington", 38.9, -77.04, Written::Shared},
        {"India", "Aurangabad", 19.88, 75.34, Written::Shared},
        {"India", "Kota", 25.18, 75.83, Written::Shared},
        {"India", "Bilaspur", 22.08, 82.15, Written::Shared},
        {"India", "Rampur", 28.81, 79.03, Written::Shared},
        {"India", "Udaipur", 24.58, 73.71, Written::Shared},
        {"India", "Srinagar", 34.08, 74.8, Written::Shared},
        {"India", "Hyderabad", 17.38, 78.47, Written::Whole},
        {"United Kingdom", "Richmond", 51.46, -0.3, Written::Shared},
        {"United States (New York)", "Boston", 42.36, -71.06, Written::Shared},
        {"United States (New York)", "Flushing", 40.77, -73.83, Written::Shared},
        // Names the atlas may lack, and words no place bears as its name.
        {"United States (New York)", "NYC", 40.71, -74.01, Written::Unknown},
        {"United States (Los Angeles)", "SF", 37.77, -122.42, Written::Unknown},
        {"India", "Dadar", 19.02, 72.84, Written::Unknown},
        {"India", "Garia", 22.46, 88.39, Written::Unknown},
        {"India", "Pala", 9.71, 76.68, Written::Unknown},
        {"India", "India", 28.61, 77.21, Written::Unknown},
        {"India", "Kerala", 8.52, 76.94, Written::Unknown},
        {"India", "Temple City of India", 20.30, 85.82, Written::Unknown},
        // District seats by their common names.
        {"India", "Bahraich", 27.57, 81.6, Written::Seat},
        {"India", "Barabanki", 26.93, 81.2, Written::Seat},
        {"India", "Basti", 26.8, 82.73, Written::Seat},
        {"India", "Buxar", 25.56, 83.98, Written::Seat},
        {"India", "Chhapra", 25.78, 84.73, Written::Seat},
        {"India", "Chhindwara", 22.06, 78.94, Written::Seat},
        {"India", "Damoh", 23.83, 79.44, Written::Seat},
        {"India", "Datia", 25.67, 78.46, Written::Seat},
        {"India", "Dhar", 22.6, 75.3, Written::Seat},
        {"India", "Dindigul", 10.36, 77.98, Written::Seat},
        {"India", "Etawah", 26.78, 79.02, Written::Seat},
        {"India", "Gonda", 27.13, 81.96, Written::Seat},
        {"India", "Hardoi", 27.4, 80.13, Written::Seat},
        {"India", "Jalgaon", 21.01, 75.56, Written::Seat},
        {"India", "Jalna", 19.84, 75.88, Written::Seat},
        {"India", "Karur", 10.96, 78.08, Written::Seat},
        {"India", "Khammam", 17.25, 80.15, Written::Seat},
        {"India", "Kishanganj", 26.1, 87.95, Written::Seat},
        {"India", "Mainpuri", 27.23, 79.02, Written::Seat},
        {"India", "Mandya", 12.52, 76.9, Written::Seat},
        {"India", "Motihari", 26.65, 84.92, Written::Seat},
        {"India", "Nalgonda", 17.05, 79.27, Written::Seat},
        {"India", "Nagaon", 26.35, 92.68, Written::Seat},
        {"India", "Osmanabad", 18.18, 76.04, Written::Seat},
        {"India", "Palanpur", 24.17, 72.43, Written::Seat},
        {"India", "Pilibhit", 28.63, 79.8, Written::Seat},
        {"India", "Raichur", 16.2, 77.36, Written::Seat},
        {"India", "Rewari", 28.2, 76.62, Written::Seat},
        {"India", "Sikar", 27.61, 75.14, Written::Seat},
        {"India", "Sitapur", 27.57, 80.68, Written::Seat},
        {"India", "Siwan", 26.22, 84.36, Written::Seat},
        {"India", "Sultanpur", 26.26, 82.07, Written::Seat},
        {"India", "Unnao", 26.55, 80.49, Written::Seat},
        {"India", "Vidisha", 23.52, 77.81, Written::Seat},
        {"India", "Yavatmal", 20.39, 78.12, Written::Seat},
        {"India", "Bhiwani", 28.79, 76.13, Written::Seat},
        {"India", "Hisar", 29.15, 75.72, Written::Seat},
        {"India", "Sirsa", 29.53, 75.03, Written::Seat},
        {"India", "Rohtak", 28.89, 76.61, Written::Seat},
        {"India", "Sonipat", 28.99, 77.02, Written::Seat},
        {"India", "Ambala", 30.38, 76.78, Written::Seat},
        {"India", "Hoshiarpur", 31.53, 75.91, Written::Seat},
        {"India", "Gurdaspur", 32.04, 75.4, Written::Seat},
        {"India", "Moga", 30.82, 75.17, Written::Seat},
        {"India", "Sangrur", 30.25, 75.84, Written::Seat},
        {"India", "Barmer", 25.75, 71.39, Written::Seat},
        {"India", "Nagaur", 27.2, 73.73, Written::Seat},
        {"India", "Chittorgarh", 24.88, 74.62, Written::Seat},
        {"India", "Tonk", 26.17, 75.79, Written::Seat},
        {"India", "Jhunjhunu", 28.13, 75.4, Written::Seat},
        {"India", "Banswara", 23.55, 74.44, Written::Seat},
        {"India", "Bundi", 25.44, 75.64, Written::Seat},
        {"India", "Jhalawar", 24.6, 76.16, Written::Seat},
        {"India", "Dausa", 26.89, 76.34, Written::Seat},
        {"India", "Dholpur", 26.7, 77.89, Written::Seat},
        {"India", "Churu", 28.3, 74.95, Written::Seat},
        {"India", "Hanumangarh", 29.58, 74.32, Written::Seat},
        {"India", "Bhandara", 21.17, 79.65, Written::Seat},
        {"India", "Wardha", 20.74, 78.6, Written::Seat},
        {"India", "Gondia", 21.46, 80.19, Written::Seat},
        {"India", "Buldhana", 20.53, 76.18, Written::Seat},
        {"India", "Washim", 20.11, 77.13, Written::Seat},
        {"India", "Hingoli", 19.72, 77.15, Written::Seat},
        {"India", "Parbhani", 19.27, 76.77, Written::Seat},
        {"India", "Satara", 17.69, 74.0, Written::Seat},
        {"India", "Nandurbar", 21.37, 74.24, Written::Seat},
        {"India", "Amravati", 20.93, 77.75, Written::Seat},
        {"India", "Bidar", 17.91, 77.52, Written::Seat},
        {"India", "Hassan", 13.0, 76.1, Written::Seat},
        {"India", "Chitradurga", 14.23, 76.4, Written::Seat},
        {"India", "Kolar", 13.14, 78.13, Written::Seat},
        {"India", "Gadag", 15.43, 75.63, Written::Seat},
        {"India", "Haveri", 14.79, 75.4, Written::Seat},
        {"India", "Bagalkot", 16.18, 75.7, Written::Seat},
        {"India", "Karwar", 14.81, 74.13, Written::Seat},
        {"India", "Madikeri", 12.42, 75.74, Written::Seat},
        {"India", "Anantapur", 14.68, 77.6, Written::Seat},
        {"India", "Ongole", 15.5, 80.05, Written::Seat},
        {"India", "Eluru", 16.71, 81.1, Written::Seat},
        {"India", "Srikakulam", 18.3, 83.9, Written::Seat},
        {"India", "Vizianagaram", 18.12, 83.4, Written::Seat},
        {"India", "Adilabad", 19.67, 78.53, Written::Seat},
        {"India", "Mahbubnagar", 16.74, 78.0, Written::Seat},
        {"India", "Medak", 18.05, 78.26, Written::Seat},
        {"India", "Chittoor", 13.22, 79.1, Written::Seat},
        {"India", "Cuddalore", 11.75, 79.75, Written::Seat},
        {"India", "Villupuram", 11.94, 79.49, Written::Seat},
        {"India", "Tiruvannamalai", 12.23, 79.07, Written::Seat},
        {"India", "Krishnagiri", 12.52, 78.21, Written::Seat, OtherFirst},
        {"India", "Dharmapuri", 12.13, 78.16, Written::Seat},
        {"India", "Namakkal", 11.22, 78.17, Written::Seat},
        {"India", "Pudukkottai", 10.38, 78.82, Written::Seat},
        {"India", "Sivaganga", 9.85, 78.48, Written::Seat},
        {"India", "Ramanathapuram", 9.37, 78.83, Written::Seat},
        {"India", "Virudhunagar", 9.58, 77.96, Written::Seat},
        {"India", "Theni", 10.01, 77.48, Written::Seat},
        {"India", "Nagercoil", 8.18, 77.41, Written::Seat},
        {"India", "Kottayam", 9.59, 76.52, Written::Seat},
        {"India", "Pathanamthitta", 9.26, 76.79, Written::Seat},
        {"India", "Malappuram", 11.07, 76.07, Written::Seat},
        {"India", "Kasaragod", 12.5, 74.99, Written::Seat},
        {"India", "Balasore", 21.49, 86.93, Written::Seat},
        {"India", "Bhadrak", 21.06, 86.5, Written::Seat},
        {"India", "Kendrapara", 20.5, 86.42, Written::Seat},
        {"India", "Angul", 20.84, 85.1, Written::Seat},
        {"India", "Dhenkanal", 20.66, 85.6, Written::Seat},
        {"India", "Bargarh", 21.33, 83.62, Written::Seat},
        {"India", "Jharsuguda", 21.86, 84.01, Written::Seat},
        {"India", "Sundargarh", 22.12, 84.04, Written::Seat},
        {"India", "Koraput", 18.81, 82.71, Written::Seat},
        {"India", "Rayagada", 19.17, 83.42, Written::Seat},
        {"India", "Bhawanipatna", 19.91, 83.17, Written::Seat},
        {"India", "Purulia", 23.33, 86.36, Written::Seat},
        {"India", "Bankura", 23.23, 87.07, Written::Seat},
        {"India", "Krishnanagar", 23.4, 88.5, Written::Seat},
        {"India", "Raiganj", 25.62, 88.12, Written::Seat},
        {"India", "Cooch Behar", 26.32, 89.45, Written::Seat},
        {"India", "Tamluk", 22.3, 87.92, Written::Seat},
        {"India", "Barasat", 22.72, 88.48, Written::Seat},
        {"India", "Dumka", 24.27, 87.25, Written::Seat},
        {"India", "Giridih", 24.19, 86.3, Written::Seat},
        {"India", "Chaibasa", 22.55, 85.8, Written::Seat},
        {"India", "Lohardaga", 23.43, 84.68, Written::Seat},
        {"India", "Gumla", 23.04, 84.54, Written::Seat},
        {"India", "Begusarai", 25.42, 86.13, Written::Seat},
        {"India", "Samastipur", 25.86, 85.78, Written::Seat},
        {"India", "Madhubani", 26.35, 86.07, Written::Seat},
        {"India", "Saharsa", 25.88, 86.6, Written::Seat},
        {"India", "Katihar", 25.53, 87.58, Written::Seat},
        {"India", "Araria", 26.15, 87.52, Written::Seat},
        {"India", "Bettiah", 26.8, 84.5, Written::Seat},
        {"India", "Gopalganj", 26.47, 84.44, Written::Seat},
        {"India", "Hajipur", 25.69, 85.21, Written::Seat},
        {"India", "Jehanabad", 25.21, 84.99, Written::Seat},
        {"India", "Nawada", 24.89, 85.54, Written::Seat},
        {"India", "Jamui", 24.92, 86.22, Written::Seat},
        {"India", "Azamgarh", 26.07, 83.18, Written::Seat},
        {"India", "Mau", 25.94, 83.56, Written::Seat},
        {"India", "Ghazipur", 25.58, 83.58, Written::Seat},
        {"India", "Jaunpur", 25.75, 82.69, Written::Seat},
        {"India", "Mirzapur", 25.15, 82.57, Written::Seat},
        {"India", "Deoria", 26.5, 83.78, Written::Seat},
        {"India", "Balrampur", 27.43, 82.18, Written::Seat},
        {"India", "Banda", 25.48, 80.33, Written::Seat},
        {"India", "Mahoba", 25.29, 79.87, Written::Seat},
        {"India", "Lalitpur", 24.69, 78.41, Written::Seat},
        {"India", "Orai", 25.99, 79.45, Written::Seat},
        {"India", "Kannauj", 27.06, 79.92, Written::Seat},
        {"India", "Farrukhabad", 27.39, 79.58, Written::Seat},
        {"India", "Auraiya", 26.47, 79.51, Written::Seat},
        {"India", "Kasganj", 27.81, 78.65, Written::Seat},
        {"India", "Hathras", 27.6, 78.05, Written::Seat},
        {"India", "Budaun", 28.03, 79.13, Written::Seat},
        {"India", "Amroha", 28.9, 78.47, Written::Seat},
        {"India", "Bijnor", 29.37, 78.13, Written::Seat},
        {"India", "Muzaffarnagar", 29.47, 77.7, Written::Seat},
        {"India", "Shamli", 29.45, 77.31, Written::Seat},
        {"India", "Baghpat", 28.94, 77.22, Written::Seat},
        {"India", "Bulandshahr", 28.41, 77.85, Written::Seat},
        {"India", "Hapur", 28.73, 77.78, Written::Seat},
        {"India", "Sambhal", 28.58, 78.57, Written::Seat},
        {"India", "Sehore", 23.2, 77.08, Written::Seat},
        {"India", "Raisen", 23.33, 77.78, Written::Seat},
        {"India", "Guna", 24.65, 77.31, Written::Seat},
        {"India", "Shivpuri", 25.42, 77.66, Written::Seat},
        {"India", "Morena", 26.5, 78.0, Written::Seat},
        {"India", "Bhind", 26.56, 78.78, Written::Seat},
        {"India", "Chhatarpur", 24.92, 79.58, Written::Seat},
        {"India", "Tikamgarh", 24.74, 78.83, Written::Seat},
        {"India", "Panna", 24.72, 80.19, Written::Seat},
        {"India", "Katni", 23.83, 80.39, Written::Seat},
        {"India", "Mandla", 22.6, 80.37, Written::Seat},
        {"India", "Seoni", 22.08, 79.55, Written::Seat},
        {"India", "Balaghat", 21.8, 80.18, Written::Seat},
        {"India", "Betul", 21.9, 77.9, Written::Seat},
        {"India", "Harda", 22.34, 77.1, Written::Seat},
        {"India", "Khandwa", 21.82, 76.35, Written::Seat},
        {"India", "Khargone", 21.82, 75.61, Written::Seat},
        {"India", "Jhabua", 22.77, 74.59, Written::Seat},
        {"India", "Neemuch", 24.47, 74.87, Written::Seat},
        {"India", "Mandsaur", 24.07, 75.07, Written::Seat},
        {"India", "Shajapur", 23.43, 76.28, Written::Seat},
        {"India", "Sidhi", 24.4, 81.88, Written::Seat},
        {"India", "Shahdol", 23.3, 81.36, Written::Seat},
        {"India", "Umaria", 23.52, 80.84, Written::Seat},
        {"India", "Amreli", 21.6, 71.22, Written::Seat},
        {"India", "Bharuch", 21.7, 72.98, Written::Seat},
        {"India", "Navsari", 20.95, 72.92, Written::Seat},
        {"India", "Valsad", 20.61, 72.93, Written::Seat},
        {"India", "Godhra", 22.78, 73.61, Written::Seat},
        {"India", "Dahod", 22.83, 74.26, Written::Seat},
        {"India", "Surendranagar", 22.73, 71.64, Written::Seat},
        {"India", "Morbi", 22.82, 70.84, Written::Seat},
        {"India", "Anand", 22.56, 72.95, Written::Seat},
        {"India", "Nadiad", 22.69, 72.86, Written::Seat},
        {"India", "Veraval", 20.91, 70.37, Written::Seat},
        {"India", "Jorhat", 26.75, 94.22, Written::Seat},
        {"India", "Tinsukia", 27.49, 95.36, Written::Seat},
        {"India", "Dhubri", 26.02, 89.98, Written::Seat},
        {"India", "Goalpara", 26.17, 90.62, Written::Seat},
        {"India", "Barpeta", 26.32, 91.0, Written::Seat},
        {"India", "Karimganj", 24.87, 92.36, Written::Seat},
        {"India", "Diphu", 25.84, 93.43, Written::Seat},
        {"India", "Bongaigaon", 26.48, 90.56, Written::Seat},
        {"India", "Golaghat", 26.52, 93.97, Written::Seat},
        {"India", "Mandi", 31.71, 76.93, Written::Seat},
        {"India", "Kullu", 31.96, 77.11, Written::Seat},
        {"India", "Solan", 30.91, 77.1, Written::Seat},
        {"India", "Dharamsala", 32.22, 76.32, Written::Seat},
        {"India", "Chamba", 32.55, 76.13, Written::Seat},
        {"India", "Patiala", 30.34, 76.39, Written::Seat},
        {"India", "Faridkot", 30.67, 74.76, Written::Seat},
        {"India", "Kapurthala", 31.38, 75.38, Written::Seat},
        {"India", "Fazilka", 30.4, 74.03, Written::Seat},
        {"India", "Barnala", 30.38, 75.55, Written::Seat},
        {"India", "Pithoragarh", 29.58, 80.22, Written::Seat},
        {"India", "Rudrapur", 28.98, 79.4, Written::Seat, OtherFirst},
        {"India", "Anantnag", 33.73, 75.15, Written::Seat},
        {"India", "Baramulla", 34.2, 74.34, Written::Seat},
        {"India", "Kathua", 32.37, 75.52, Written::Seat},
        {"India", "Udhampur", 32.92, 75.14, Written::Seat},
        {"India", "Rajouri", 33.38, 74.31, Written::Seat},
        {"India", "Tura", 25.51, 90.22, Written::Seat},
        {"India", "Lunglei", 22.88, 92.73, Written::Seat},
        {"India", "Mokokchung", 26.32, 94.52, Written::Seat},
        {"India", "Pasighat", 28.07, 95.33, Written::Seat},
        {"India", "Durg", 21.19, 81.28, Written::Seat},
        {"India", "Dhamtari", 20.71, 81.55, Written::Seat},
        {"India", "Raigarh", 21.9, 83.4, Written::Seat, OtherFirst},
        {"India", "Ambikapur", 23.12, 83.2, Written::Seat},
        {"India", "Kanker", 20.27, 81.49, Written::Seat},
        {"India", "Chatra", 24.21, 84.87, Written::Seat},
        {"India", "Pakur", 24.64, 87.85, Written::Seat},
        {"India", "Godda", 24.83, 87.21, Written::Seat},
        {"India", "Sahibganj", 25.24, 87.64, Written::Seat},
        {"India", "Etah", 27.56, 78.66, Written::Seat},
        {"India", "Ballia", 25.76, 84.15, Written::Seat},
        {"India", "Sasaram", 24.95, 84.03, Written::Seat},
        {"India", "Dharwad", 15.46, 75.01, Written::Seat},
        {"India", "Mehsana", 23.6, 72.39, Written::Seat},
        {"India", "Tenali", 16.24, 80.64, Written::Seat},
        {"India", "Keonjhar", 21.63, 85.58, Written::Seat},
        {"India", "Baripada", 21.94, 86.72, Written::Seat},
        {"India", "Mhow", 22.55, 75.76, Written::Seat},
        {"India", "Thodupuzha", 9.9, 76.72, Written::Seat},
        {"India", "Paramakudi", 9.54, 78.59, Written::Seat},
        {"India", "Chamarajanagar", 11.92, 76.94, Written::Seat},
};

// A latitude or longitude as stored ("28N39", "77E13") in degrees, north and east positive.
double Degrees(const QString& stored)
{
    // Finds the first hemisphere letter in either case. For "28N39" that is index 2, so the
    // degrees come before it and the minutes after it.
    const qsizetype at = stored.indexOf(QRegularExpression(QStringLiteral("[NSEWnsew]")));
    // Minutes are turned into a fraction of a degree. Worked example: "28N39" gives 28 + 39/60 =
    // 28.65, and "77E13" gives 77 + 13/60 ≈ 77.2167.
    const double degrees = stored.left(at).toDouble() + stored.mid(at + 1).toDouble() / 60.0;
    // S and W, in either case, make the value negative. For example, "0W08" gives -(0 + 8/60) ≈
    // -0.1333, which matches the sign convention of Named's coordinates.
    return QStringLiteral("SWsw").contains(stored.at(at)) ? -degrees : degrees;
}

// Kilometres between two points, near enough for towns tens of kilometres apart.
double Kilometres(double latitude1, double longitude1, double latitude2, double longitude2)
{
    // This is about the length of one degree of latitude in kilometres on a sphere with a mean
    // Earth radius of about 6371 km (2π·6371/360 ≈ 111.19).
    constexpr double perDegree = 111.2;
    // A degree of longitude shrinks with the cosine of the latitude, so the east-west difference
    // is scaled by the cosine of the mean latitude, converted from degrees to radians. At 60° the
    // cosine is 0.5, so a degree of longitude counts as about 55.6 km.
    const double east = (longitude1 - longitude2) * std::cos((latitude1 + latitude2) / 2.0 * M_PI / 180.0);
    // Treats the two degree differences as a flat right triangle. Worked example: Delhi (28.65,
    // 77.23) against New Delhi (28.61, 77.21) gives differences of 0.04 and 0.02·cos(28.63°) ≈
    // 0.0176, a hypotenuse of ≈ 0.0437°, and about 4.9 km, well inside Near's 40 km.
    return perDegree * std::hypot(latitude1 - latitude2, east);
}

// Drives the whole main window on copies of the delivered databases, switched into match mode, so
// that the two place boxes (person 0 and person 1) can be fed names in turn. SetUp builds and
// activates the window. ChooseZone sets a person's zone box only when it changes. Run types each
// Table row of one kind into a place box, sorts the result into taken, waiting or refused, and
// checks that outcome against the row's kind and coordinates. Reported messages are collected for
// the whole test, and they are cleared before each zone choice and each place so that they can be
// tied to one entry.
class PlacesByKeysTest : public ::testing::Test {
protected:
    // Steps run in a fixed order: reset the state, prepare the folder, point the program at it,
    // then build, load, show and activate the window, and finally switch to match mode. A failing
    // ASSERT here ends the test before any name is typed.
    void SetUp() override
    {
        // This is called first, before the fixture builds the main window.
        Application();
        // This is called here and again in TearDown, so program state is reset both before and
        // after each test.
        ResetProgramState();
        // The test works on copies in the scratch folder, and that folder's path then becomes the
        // program folder.
        folder.CopyDeliveredDatabases();
        // The ephemeris file is not among the copies. It is linked in beside them under its usual
        // file name.
        const fs::path ephemeris = folder.Path() / std::string(EphemerisFileName);
        // std::filesystem::create_symlink throws if the link cannot be made, for example if the
        // name is already taken in the folder.
        fs::create_symlink(fs::path(BinDir()) / std::string(EphemerisFileName), ephemeris);
        // This must be set before frmMain is constructed and loaded, because the window is built
        // only after this point.
        Program().ProgramFolder = folder.Path().string();
        // The settings file is named inside the scratch folder, next to the copied databases.
        window = std::make_unique<frmMain>(StartupOptions{QString::fromStdString(folder.File("settings.ini")), 0});
        // The test cannot go on without a loaded form, so a failed load stops it here.
        ASSERT_TRUE(window->Form_Load());
        // Keys sent with QTest reach the boxes through the active window, which is why the window
        // is shown and activated and the test then waits until it really is active.
        window->show();
        window->activateWindow();
        // The ASSERT stops the test if the window never becomes active, for example when no window
        // system gives it focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // A match: the boy's and the girl's boxes take turns.
        QTest::keyClick(window->txtName[0], Qt::Key_M, Qt::AltModifier);
        // Lets the Alt+M shortcut take effect before the mode is checked.
        Settle();
        // Run and the list test use both cmbPlaces[0] and cmbPlaces[1] and both zone boxes, so
        // match mode must be on.
        ASSERT_TRUE(window->MatchMakingMode());
    }
    // The window is destroyed before the reference databases are closed, and the state is reset
    // last.
    void TearDown() override
    {
        // Destroying the window first means no widget is still using the databases when they are
        // closed on the next line.
        window.reset();
        // The reference databases are closed while the fixture's scratch folder still exists,
        // since folder is destroyed only with the fixture.
        CloseReferenceDatabases();
        // This matches the reset in SetUp, so whatever this test changed does not carry over into
        // the next one.
        ResetProgramState();
    }

    // The keys go to the list under the box while it is open, else to the box.
    static QWidget* KeysGoTo(PickerBox* picker)
    {
        // The completer's popup is the list that opens under the box while the user types.
        QAbstractItemView* list = picker->completer()->popup();
        // While the list is open, Return and Down must go to it to choose a row. Otherwise they go
        // to the line edit, where Return commits what was typed.
        return list->isVisible() ? static_cast<QWidget*>(list) : picker->lineEdit();
    }
    // The offscreen platform leaves no window active when the list closes; a
    // desktop gives the main window back.
    static void Reactivate(PickerBox* picker)
    {
        // There is nothing to do if the list is still open or the window is still active. The
        // early return avoids taking focus away from an open list.
        if (picker->completer()->popup()->isVisible() || picker->window()->isActiveWindow())
            return;
        // Gives the main window back its activation, as a desktop would, so that later key clicks
        // reach it.
        picker->window()->activateWindow();
        // If the window does not come back, a failure is recorded but the test continues with the
        // next key.
        EXPECT_TRUE(QTest::qWaitForWindowActive(picker->window()));
        // Lets the events that follow the activation run before the next key is sent.
        Settle();
    }
    // Into the box as a user does, Tab into it selecting its text, then Enter.
    static void TypeAndEnter(PickerBox* picker, const QString& text)
    {
        // A tab focus reason is given so the box behaves as it does when a user tabs into it; a
        // QLineEdit selects all of its text when it gets focus this way.
        picker->setFocus(Qt::TabFocusReason);
        // Lets the focus change take effect before any key is sent.
        Settle();
        // Keys are sent to the box's line edit, because that is where the text is typed and where
        // the completer listens.
        QLineEdit* edit = picker->lineEdit();
        // Selecting everything and pressing Backspace empties the box through a real key. The box
        // therefore sees an edit by the user, as it would from typing, rather than a text set by
        // code.
        edit->selectAll();
        // After this the box is empty, so earlier text cannot mix with the new name.
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Letters beyond ASCII ("Curaçao") come as the text of a key.
        for (const QChar c : text) {
            // Characters below 0x80 go through keyClick as Latin-1 characters. Anything else, such
            // as 'ç' (U+00E7), is sent as a key event carrying only its text.
            if (c.unicode() < 0x80)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Lets the completer filter and open its list for the whole text before anything is
        // checked.
        Settle();
        // Enter is not pressed here; callers follow with Press(picker, Qt::Key_Return), and that
        // sends the key to the list or the box, whichever is open.
        Reactivate(picker);
    }
    // Decides where the key goes only at the moment of pressing, so a Return lands in the list if
    // typing opened it and in the box if it did not.
    static void Press(PickerBox* picker, Qt::Key key)
    {
        // This sends a single press and release of the given key.
        QTest::keyClick(KeysGoTo(picker), key);
        // Settle lets the key's effects (the list closing, a row being chosen, a message) happen
        // before the caller looks at the box.
        Settle();
        // The list closing can leave no window active. Reactivate restores that so the next key
        // has somewhere to go.
        Reactivate(picker);
    }

    // zones[] remembers the zone last chosen for each person, so a zone is typed only when it
    // changes. A run of India rows therefore sets each person's zone once.
    void ChooseZone(int person, const char* zone)
    {
        // std::string is compared with the C string by content. Both entries start empty, so the
        // first call for a person always types.
        if (zones[person] == zone)
            return;
        // Each person has their own zone box, indexed 0 or 1 just like cmbPlaces.
        PickerBox* picker = window->cmbZones[person];
        // The zone name is read as UTF-8 so that names like "Réunion" and "Curaçao" keep their
        // letters.
        TypeAndEnter(picker, QString::fromUtf8(zone));
        // Enter chooses from the list if it is open, otherwise it commits the box. Either way a
        // zone must be set afterwards.
        Press(picker, Qt::Key_Return);
        // The zone rows show their name followed by " [" and the meridian. The prefix check proves
        // that a row of this zone was taken and not one of a zone whose name merely begins the
        // same way.
        ASSERT_TRUE(picker->currentText().startsWith(QString::fromUtf8(zone) + QStringLiteral(" ["))) << zone;
        // A key of 0 means no zone was taken.
        ASSERT_NE(picker->Key(), 0);
        // The zone is recorded only after both asserts pass. After a failed assert the function
        // returns early, so the next call types the zone again.
        zones[person] = zone;
        // Messages reported while the zone changed are dropped, so they do not count against the
        // next place.
        messages.messages.clear();
    }

    // Whether a place lies within 40 km of where the town meant lies.
    static bool Near(long long key, const Named& n)
    {
        // Looks the place up by key. If there is no such place the result is false, so a missing
        // row is never counted as near.
        const std::optional<PlaceRow> place = FindPlace(key);
        // Stored latitude and longitude are strings such as "28N39", and Degrees turns them into
        // signed degrees before the distance is computed.
        return place && Kilometres(n.latitude, n.longitude, Degrees(QString::fromStdString(place->latitude)),
                                   Degrees(QString::fromStdString(place->longitude))) < 40.0;
    }

    // Types each name into the place box of the boy and the girl in turn and
    // checks what comes of it; the counts of each outcome are returned.
    struct Outcomes {
        // faults is counted inside waiting, so for one Run taken + waiting + refused equals the
        // number of matching rows that were reached, and faults never exceeds waiting.
        int taken = 0, waiting = 0, refused = 0, faults = 0;
    };
    // Covers only the Table rows of kind which. Each row ends in exactly one of three branches,
    // and every branch checks that its outcome is allowed for the row's kind.
    Outcomes Run(Written which)
    {
        // The counts start at zero on every call, so each Run in a test reports only on its own
        // kind.
        Outcomes seen;
        // turn counts only the rows that match, so the people alternate 0, 1, 0, … over those
        // rows, whatever rows of other kinds lie between them.
        int turn = 0;
        for (const Named& n : Table) {
            // Rows of other kinds are skipped before turn is incremented, so they do not disturb
            // the alternation.
            if (n.written != which)
                continue;
            // Even counts go to the boy's box (0) and odd counts to the girl's box (1).
            const int person = turn++ % 2;
            // Every failure in this row's checks carries the zone, the typed text and the person.
            SCOPED_TRACE(std::string(n.zone) + ": \"" + n.typed + "\" in the box of person " + std::to_string(person));
            // The place box looks up places in the zone chosen here, so the zone must be set
            // before the name is typed.
            ChooseZone(person, n.zone);
            // This is the chosen person's place box, the one that takes the typed name.
            PickerBox* places = window->cmbPlaces[person];
            // Messages are cleared again just before typing, so any message counted below comes
            // from this name alone.
            messages.messages.clear();
            // Types the name without Enter. What the box holds now, its key and its text, is read
            // before Enter is pressed.
            TypeAndEnter(places, QString::fromUtf8(n.typed));
            // The place the box shows is the one the key takes.
            const long long shown = places->Key();
            // The box's text is kept only for a failure message, so it shows what the user saw
            // when Enter took something else.
            const QString box = places->lineEdit()->text();
            // Goes to the list if typing opened it, otherwise to the box.
            Press(places, Qt::Key_Return);
            // The popup is read again after Enter to see whether it stayed open with several rows.
            QAbstractItemView* list = places->completer()->popup();
            // A nonzero key means Enter took a single place.
            if (const long long taken = places->Key(); taken != 0) {
                // Counted as taken before the checks, so a taken place with a wrong location still
                // counts toward the test's totals and fails through its own EXPECT.
                ++seen.taken;
                // Whatever the box held before Enter must be what Enter kept. A half-typed "Mum",
                // for example, must be taken as the very place the box had completed it to.
                EXPECT_EQ(taken, shown) << "the box showed \"" << box.toStdString() << "\", Enter took "
                                        << places->currentText().toStdString();
                // The taken place must lie within 40 km of the row's coordinates, or else another
                // town of the same name was taken.
                EXPECT_TRUE(Near(taken, n)) << "took " << places->currentText().toStdString();
                // A name that several places bear must wait for a choice; a Shared row is never
                // accepted as taken.
                EXPECT_NE(n.written, Written::Shared) << "a name several places bear was taken: "
                                                      << places->currentText().toStdString();
                // gtest streams the message only when the expectation fails. front() is therefore
                // read only when the list is not empty.
                EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
            } else if (places->NamesSeveralRows()) {
                // A zero key together with NamesSeveralRows means the box is waiting for the user
                // to pick one of several places.
                ++seen.waiting;
                // While waiting, the list must stay open so that the user can choose from it.
                EXPECT_TRUE(list->isVisible());
                // An empty list is recorded as a failure. The row then ends without the Down and
                // Return below, so the next row starts with this box unchosen.
                if (list->model()->rowCount() == 0) {
                    ADD_FAILURE() << "waits with nothing listed";
                    continue;
                }
                // Rows carry the place key under Qt::UserRole, and Near looks that key up.
                const long long first = list->model()->index(0, 0).data(Qt::UserRole).toLongLong();
                // The relaxed check applies only to a row that has a fault and whose first listed
                // place lies 40 km or more away. A faulty row whose first place is near is held to
                // the strict check instead.
                if (n.fault && !Near(first, n)) {
                    // Reported: the town meant is among those listed.
                    ++seen.faults;
                    // listed turns true as soon as any row lies near, and the || keeps it true for
                    // the rows after that.
                    bool listed = false;
                    for (int r = 0; r < list->model()->rowCount(); ++r)
                        listed = listed || Near(list->model()->index(r, 0).data(Qt::UserRole).toLongLong(), n);
                    // The fault text is what the failure message shows, so a failure names the
                    // kind of fault in the atlas.
                    EXPECT_TRUE(listed) << n.fault;
                } else {
                    // The town meant must be first, so a single Down and Return picks it.
                    EXPECT_TRUE(Near(first, n)) << "listed first: "
                                                << list->model()->index(0, 0).data().toString().toStdString();
                }
                // A half-typed name that reaches this branch fails, because its box had shown one
                // completed town that Enter did not take.
                EXPECT_NE(n.written, Written::Half) << "the box showed a town, Enter took none";
                // The first chosen: taken, so that the box is left with a place.
                Press(places, Qt::Key_Down);
                // One Down moves onto row 0 of the list, and Return takes it.
                Press(places, Qt::Key_Return);
                // The first listed key must be the one taken, which leaves the box holding a place
                // before the next row is typed.
                EXPECT_EQ(places->Key(), first);
            } else {
                // A zero key with no list of several rows means the name was refused.
                ++seen.refused;
                // Exactly one message must be reported per refusal, and the count was cleared just
                // before typing.
                EXPECT_EQ(messages.messages.size(), 1u);
                // Nothing was taken, so no coordinates may be filled into this person's latitude
                // and longitude field.
                EXPECT_TRUE(window->txtLatLong[person]->text().isEmpty());
                // Only Unknown rows may be refused. The empty check is needed because the message
                // can be shown while no message was reported.
                EXPECT_EQ(n.written, Written::Unknown)
                    << "refused: " << (messages.messages.empty() ? std::string() : messages.messages.front());
                // Escape closes what the refusal left open, or leaves the box, so the next row
                // does not start inside it.
                Press(places, Qt::Key_Escape);
                // The box is put back on its first row, so the next row types into a box holding
                // neither the refused text nor an old place.
                places->setCurrentIndex(0);
                // Lets the reset take effect before the next row chooses a zone.
                Settle();
            }
        }
        // The counts go back to the test, which sets lower bounds on them; the EXPECTs inside have
        // already checked each row.
        return seen;
    }

    // Collects every message reported while the fixture lives. Run reads and clears it row by row.
    CollectingReporter messages;
    // Declared after messages, so it is built after the collector and destroyed before it; members
    // are built in declaration order and destroyed in reverse.
    ScopedReporter collect{messages};
    // Declared before window, so the scratch folder outlives the window's member destruction, even
    // though TearDown has already reset the window.
    ScratchFolder folder;
    // Stays null until SetUp builds it, and TearDown resets it before the databases are closed.
    std::unique_ptr<frmMain> window;
    // The zone chosen for each person, kept for ChooseZone. Both start empty.
    std::string zones[2];
};

// Types every Whole row. Any row that is refused fails inside Run.
TEST_F(PlacesByKeysTest, WholeNamesAreTheTownsMeantOrWaitWithThemFirst)
{
    // Each row passes or fails on its own inside Run, and the returned counts are used only for
    // the bound below.
    const Outcomes seen = Run(Written::Whole);
    // Requires at least 300 Whole rows to be taken or to wait; refusals do not count toward it.
    EXPECT_GE(seen.taken + seen.waiting, 300);
}

// Types every Half row. Run already fails any that waits or is refused.
TEST_F(PlacesByKeysTest, HalfTypedNamesCompleteToTheTownsMeant)
{
    // A taken half name must be the place the box completed it to and must lie near the
    // coordinates, as checked in Run.
    const Outcomes seen = Run(Written::Half);
    // Requires at least 50 of the half names to be taken.
    EXPECT_GE(seen.taken, 50);
}

// Runs five kinds one after another in one window. The zones chosen for each person carry over
// between the Runs, while turn starts at 0 again on every call.
TEST_F(PlacesByKeysTest, AStateOrCountryAfterTheNameOrAMarkMoreOrLessFindTheTownMeant)
{
    // With the state after the name, a name that several towns bear must settle on the one town in
    // that state.
    Outcomes seen = Run(Written::WithState);
    // Requires at least 25 rows with a state to be taken outright.
    EXPECT_GE(seen.taken, 25);
    // The same Outcomes variable is reused and fully replaced by each Run.
    seen = Run(Written::WithCountry);
    // Requires at least 20 rows with a country to be taken or to wait.
    EXPECT_GE(seen.taken + seen.waiting, 20);
    // Covers names with a blank, hyphen or full stop added or left out.
    seen = Run(Written::Spelled);
    // Requires at least 20 of these spellings to be taken or to wait.
    EXPECT_GE(seen.taken + seen.waiting, 20);
    // Run fails any of these that is taken, so only waiting and refused rows pass through it
    // without a failure.
    seen = Run(Written::Shared);
    // Requires at least 8 of the shared names to wait with the city meant first.
    EXPECT_GE(seen.waiting, 8);
    // Unknown rows may be refused, taken near the coordinates, or wait with a nearby town first.
    seen = Run(Written::Unknown);
    // Requires at least 4 of these names to be refused.
    EXPECT_GE(seen.refused, 4);
}

// Types every Seat row. The three rows marked OtherFirst are the only ones in the table that can
// count a fault.
TEST_F(PlacesByKeysTest, DistrictSeatsAreFoundByTheirCommonNames)
{
    // Run applies the relaxed list check only to the three rows with OtherFirst whose first listed
    // place lies far away.
    const Outcomes seen = Run(Written::Seat);
    // Requires at least 240 district seats to be taken or to wait.
    EXPECT_GE(seen.taken + seen.waiting, 240);
    // The faults of the atlas reported, no more.
    EXPECT_LE(seen.faults, 3);
}

// The list shows every entry whole each time it shows, the first time too,
// also when the last letters turn the entries into longer ones (the towns
// of one name, each with where it lies) while the list keeps its size.
TEST_F(PlacesByKeysTest, TheListShowsEveryEntryWholeAsEachLetterIsTyped)
{
    // Each name is one that several towns in its zone bear, so after Enter the box is expected to
    // wait with several rows.
    const std::pair<const char*, const char*> names[] = {
        {"India", "Aurangabad"}, {"India", "Kota"},     {"India", "Jodhpur"},
        {"India", "Udaipur"},    {"India", "Gorakhpur"}, {"India", "Srinagar"},
        {"United States (New York)", "Boston"},
    };
    // An index is used rather than a range loop, because the index decides which person's box
    // takes the name.
    for (int n = 0; n < static_cast<int>(std::size(names)); ++n) {
        // Each entry gives the zone to choose and the name to type into that zone's place box.
        const auto& [zone, name] = names[n];
        // Even indexes go to person 0 and odd indexes to person 1, just as in Run.
        const int person = n % 2;
        // A failure message names the town being typed.
        SCOPED_TRACE(name);
        // The zone is typed only when it differs from the one already chosen for this person.
        ChooseZone(person, zone);
        PickerBox* places = window->cmbPlaces[person];
        // Tabs into the box just as TypeAndEnter does, but types letter by letter here so the list
        // can be checked after each one.
        places->setFocus(Qt::TabFocusReason);
        Settle();
        QLineEdit* edit = places->lineEdit();
        // Selecting everything and pressing Backspace empties the box through a real key before
        // the first letter.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // The same popup object is checked after every letter. It may be hidden and shown again
        // between letters.
        QAbstractItemView* list = places->completer()->popup();
        // This is the screen area the list may use, and it caps the width it can be asked to have.
        const QRect screen = list->screen()->availableGeometry();
        // The names here are plain ASCII, so Latin-1 covers every letter.
        for (const QChar letter : QString::fromLatin1(name)) {
            // Each letter is a key on its own, so the list is checked after the first letter as
            // well as after the last.
            QTest::keyClick(edit, letter.toLatin1());
            // Lets the completer refilter and resize its list before the width is measured.
            Settle();
            // The list must be open after every letter, from the first one on, for the width check
            // to mean anything.
            ASSERT_TRUE(list->isVisible());
            // Measures the widest label in the list as it is after this letter, in the list's own
            // font.
            int longest = 0;
            // Every row counts, including those below the list's visible area.
            for (int r = 0; r < list->model()->rowCount(); ++r)
                longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->model()->index(r, 0).data().toString()));
            // The list cannot be wider than the screen, so the goal is capped at the screen width
            // less 40 pixels. A label 3000 pixels wide on a 1920-pixel screen, for example, asks
            // for 1880.
            longest = std::min(longest, screen.width() - 40);
            // The window system may take a moment to give the list its size.
            EXPECT_TRUE(QTest::qWaitFor([&] { return list->viewport()->width() >= longest; }, 1000))
                << "after \"" << edit->text().toStdString() << "\": " << list->viewport()->width() << " for " << longest;
        }
        // The towns of the name wait, each with where it lies.
        Press(places, Qt::Key_Return);
        // After Enter on a name that several towns bear, the box must wait for a choice instead of
        // taking one.
        EXPECT_TRUE(places->NamesSeveralRows());
        // The row labels must now be the longer form that carries an em dash (U+2014). These
        // longer labels are what the width check after the last letter had to fit.
        EXPECT_TRUE(list->model()->index(0, 0).data().toString().contains(QStringLiteral("\u2014")));
        // One Down moves onto the first row of the open list.
        Press(places, Qt::Key_Down);
        // Return takes that row and leaves the box holding a place before the next name is typed.
        Press(places, Qt::Key_Return);
        // A nonzero key shows that a place was taken from the list.
        EXPECT_NE(places->Key(), 0);
    }
}

} // namespace
